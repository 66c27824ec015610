#!/usr/bin/env python3
"""The reference side of the decimal's differential test.

Reads the cases the test program wrote, one a line:

    <op> <a> <b> <ours>

with a and b the operands as their stored integers (units of 10^-12), b the
digit position for a rounding, and ours the result the program computed (a
stored integer, or "overflow"). Each case is computed again here with
Python's decimal module, exactly, and the program's rules applied to the exact
value: products and quotients cut toward zero at the twelfth fractional
digit, a remainder whose sign follows the dividend, roundings at a digit
position, and a result of 10^26 or more in magnitude (or a division by zero)
an overflow. Every case that differs is printed; the exit status is 1 when
any did.
"""

import decimal
import sys

ctx = decimal.Context(prec=200, rounding=decimal.ROUND_DOWN, Emax=999999, Emin=-999999,
                      traps=[decimal.InvalidOperation, decimal.DivisionByZero, decimal.Overflow])
decimal.setcontext(ctx)
D = decimal.Decimal
UNIT = D(1).scaleb(-12)
LIMIT = D(10) ** 26


def value(scaled):
    return D(int(scaled)).scaleb(-12)


def cut(x):
    """x cut toward zero at the twelfth fractional digit."""
    return x.quantize(UNIT, rounding=decimal.ROUND_DOWN)


def stored(x):
    if abs(x) >= LIMIT:
        return "overflow"
    return str(int(x.scaleb(12)))


def round_at(x, digits, mode):
    """x rounded at the digit position (0 units, 3 thousands, -2 hundredths)."""
    if digits <= -12:
        return x
    quantum = D(10) ** digits
    whole = (abs(x) / quantum).to_integral_value(rounding=decimal.ROUND_DOWN)
    rest = abs(x) - whole * quantum
    if mode == "up" and rest != 0:
        whole += 1
    elif mode == "half" and rest * 2 >= quantum:
        whole += 1
    result = whole * quantum
    return -result if x < 0 else result


# The mode words of the rounding, as the program writes them.
MODES = {"round256": "down", "round512": "up", "round1024": "half"}


def expected(op, a, b):
    x = value(a)
    if op == "add":
        return stored(x + value(b))
    if op == "sub":
        return stored(x - value(b))
    if op == "mul":
        return stored(cut(x * value(b)))
    if op == "div":
        y = value(b)
        return "overflow" if y == 0 else stored(cut(x / y))
    if op == "rem":
        y = value(b)
        if y == 0:
            return "overflow"
        whole = (x / y).to_integral_value(rounding=decimal.ROUND_DOWN)
        return stored(x - whole * y)
    if op in MODES:
        return stored(round_at(x, int(b), MODES[op]))
    raise ValueError("unknown operation " + op)


def main():
    wrong = 0
    cases = 0
    with open(sys.argv[1]) as cases_file:
        for number, line in enumerate(cases_file, 1):
            fields = line.split()
            if not fields:
                continue
            op, a, b, ours = fields
            cases += 1
            theirs = expected(op, a, b)
            if theirs != ours:
                wrong += 1
                if wrong <= 20:
                    print("case %d: %s %s %s: ours %s, reference %s" % (number, op, a, b, ours, theirs))
    if wrong:
        print("%d of %d cases differ" % (wrong, cases))
        return 1
    print("%d cases agree" % cases)
    return 0


if __name__ == "__main__":
    sys.exit(main())
