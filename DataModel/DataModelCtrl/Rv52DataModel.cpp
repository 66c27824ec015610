// The data-model library of the income-tax return.
