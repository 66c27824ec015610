// The data-model library of the income-tax return. Its application state is
// the global controller of RvDataModelEntry.cpp and the kind map of the
// factory head, both built by the library itself; there is no window
// application object to make on this platform.
