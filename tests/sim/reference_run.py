#!/usr/bin/env python3
"""Recomputes runs of vibrano-sim from the oscillator's arithmetic alone and
compares the runner's CSV and report with it, bit for bit, and the CSV of
--digits with each number of the run rounded by Python's own "%.Ng".

Usage: reference_run.py PATH-TO-vibrano-sim

Standard library only. Python floats are doubles; single precision comes from
a round trip through struct. The 32-bit quotient and product of two floats are
those of the doubles rounded once to single precision (53 >= 2 * 24 + 2 bits),
so rounding a double result here is exact.
"""
import math
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal

DT = 0.002
FRICTION = {"none": None, "low": 0.9999, "moderate": 0.9995, "high": 0.996}


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def two_decimals(value):
    """The "0.00" text: halfway cases away from zero, a period, a minus sign
    for a negative value (not for a negative zero)."""
    digits = Decimal(abs(value)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    return ("-" if value < 0 else "") + str(digits)


class Oscillator:
    def __init__(self, mass, k, xo, vo):
        # Plain decimal texts: the nearest double, stored as a 32-bit float.
        self.mass, self.k, self.xo, self.vo = (f32(float(t)) for t in (mass, k, xo, vo))
        m, k, xo, vo = self.mass, self.k, self.xo, self.vo
        self.vmax = math.sqrt(vo * vo + k * xo * xo / m)
        self.ampl = f32(math.sqrt(xo * xo + m * vo * vo / k))
        self.amax = f32(k * self.ampl / m)
        self.period = 6.2832 * math.sqrt(m / k)
        span = 12 * 3.14159 * math.sqrt(m / k)
        self.span = float(math.floor(span)) or span  # about six periods, never 0

    def start(self):
        """The row before the iterations: the start values and the acceleration
        of the first step, a 32-bit product."""
        return 0.0, self.xo, self.vo, f32(-f32(self.k / self.mass) * self.xo), False

    def run(self, friction, steps):
        """Yields (t, x, v, accel, turning) per iteration; raises the peaks."""
        ratio = f32(self.k / self.mass)
        factor = FRICTION[friction]
        x, v, t = self.xo, self.vo, 0.0
        n = 0
        while (n < steps) if steps is not None else (t < self.span):
            n += 1
            vprev = v
            # The first step still multiplies the 32-bit xo: a 32-bit product.
            a1 = f32(-ratio * x) if n == 1 else -ratio * x
            v1 = v + a1 * DT
            x1 = x + ((v + v1) / 2) * DT
            a2 = -ratio * x1
            vn = v + ((a1 + a2) / 2) * DT
            xn = x + ((v + vn) / 2) * DT
            x, v = xn, vn
            if factor is not None:
                v = factor * v
            t = t + DT
            turning = vprev >= 0 and v <= 0
            accel = -ratio * x
            if abs(v) > self.vmax:
                self.vmax = abs(v)
            if abs(accel) > self.amax:
                self.amax = abs(accel)
            yield t, x, v, accel, turning

    def report(self, friction):
        """The report's lines; the closed form only for the undamped motion."""
        omega = phase = 0.0
        if abs(self.period) > 0.0001:
            omega = 6.2832 / self.period
            limit = f32(0.0001)
            if self.xo > limit:
                phase = math.atan(-self.vo / (self.xo * omega))
            elif self.xo < -limit:
                phase = 3.14159 + math.atan(-self.vo / (self.xo * omega))
            elif self.vo < 0:
                phase = 1.57
            elif self.vo > 0:
                phase = -1.57
        energy = f32(self.k * self.ampl * self.ampl / 2)
        amplitude = two_decimals(abs(self.ampl))
        lines = [
            "amplitude = " + amplitude + " m",
            "vmax = " + two_decimals(self.vmax) + " m/s",
            "amax = " + two_decimals(self.amax) + " m/s^2",
            "period = " + two_decimals(self.period) + " s",
            "total energy = " + two_decimals(energy) + " J",
        ]
        if friction == "none":
            lines.append("x(t) = " + amplitude + " cos (" + two_decimals(omega) + " t + "
                         + two_decimals(phase) + " )")
        return lines


# mass, k, xo, vo, friction, steps (None: until the graph span), every
CASES = [
    ("5", "3", "1", "0", "none", None, 1),
    ("2", "8", "-0.5", "1.5", "low", None, 1),
    ("0.3", "12.5", "0.2", "-0.7", "moderate", 3000, 7),
    ("1.7", "0.9", "-1.3", "0", "high", None, 1),
    ("-2", "-8", "0.5", "-1", "none", None, 1),
    ("1", "0.01", "0", "2", "low", 5000, 1),
    ("0.05", "400", "0.01", "0.3", "high", None, 1),
    ("5", "3", "0", "0", "none", 100, 1),
    ("3.3", "7.1", "0.00005", "-0.4", "moderate", 2500, 3),
    ("250", "0.75", "-12.5", "-3.25", "none", 20000, 9),
    ("1", "10000", "0.01", "0", "none", 3000, 1),
    ("7", "2", "0.4", "0.9", "none", 0, 1),
]


def runner(program, mass, k, xo, vo, friction, steps, every, report=False, digits=None):
    args = [program, "--mass", mass, "--k", k, "--x0", xo, "--v0", vo, "--friction", friction]
    if steps is not None:
        args += ["--steps", str(steps)]
    args += ["--every", str(every)]
    if report:
        args.append("--report")
    if digits is not None:
        args += ["--digits", str(digits)]
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(args)} exited {done.returncode}: {done.stderr}")
    return done.stdout


def csv_lines(text, problems):
    """The CSV's lines after its header, checking the header and the last line feed."""
    lines = text.split("\n")
    if lines[-1] != "":
        problems.append("the CSV does not end with a line feed")
    lines = lines[:-1]
    if lines[0] != "t,x,v,a,turning":
        problems.append(f"header {lines[0]!r}")
    return lines[1:]


def check(program, case, digits):
    mass, k, xo, vo, friction, steps, every = case
    problems = []

    expected = Oscillator(mass, k, xo, vo)
    # The t = 0 row first, whatever --every is.
    rows = [expected.start()]
    rows += [r for n, r in enumerate(expected.run(friction, steps), 1) if n % every == 0]
    lines = csv_lines(runner(program, *case), problems)
    if len(lines) != len(rows):
        problems.append(f"{len(lines)} rows, expected {len(rows)}")
    for number, (line, row) in enumerate(zip(lines, rows), 1):
        fields = line.split(",")
        got = tuple(float(f) for f in fields[:4]) + (fields[4] == "1",)
        if len(fields) != 5 or fields[4] not in ("0", "1") or got != row:
            problems.append(f"row {number}: {line} expected {row!r}")
            break

    rounded = csv_lines(runner(program, *case, digits=digits), problems)
    if len(rounded) != len(rows):
        problems.append(f"--digits {digits}: {len(rounded)} rows, expected {len(rows)}")
    for number, (line, row) in enumerate(zip(rounded, rows), 1):
        wanted = ",".join(["%.*g" % (digits, value) for value in row[:4]] + [str(int(row[4]))])
        if line != wanted:
            problems.append(f"--digits {digits}, row {number}: {line} expected {wanted}")
            break

    expected = Oscillator(mass, k, xo, vo)
    for _ in expected.run(friction, steps):
        pass
    report = runner(program, *case, report=True)
    if report != "\n".join(expected.report(friction)) + "\n":
        problems.append(f"report\n{report}expected\n" + "\n".join(expected.report(friction)))
    return problems


def main():
    program = sys.argv[1]
    failed = 0
    for number, case in enumerate(CASES):
        digits = 3 * number % 17 + 1  # 1, 4, 7, ... 14, 17: each case its own
        problems = check(program, case, digits)
        print(("FAIL " if problems else "ok   ") + " ".join(str(c) for c in case)
              + f" (--digits {digits})")
        for p in problems:
            print("    " + p)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
