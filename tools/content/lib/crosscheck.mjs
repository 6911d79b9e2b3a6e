// Collects the places where two sources disagree about a fact. Every disagreement is printed;
// the ones listed (with a reason) in data/expected-disagreements.json are known and accepted,
// any other one fails the run, and a listed one that no longer happens is reported as stale.
export class CrossCheck {
  constructor(expected) {
    this.expected = expected;
    this.found = [];
  }

  disagree(check, code, detail) {
    this.found.push({ check, code, detail });
  }

  isExpected(item) {
    return this.expected.some((e) => e.check === item.check && e.code === item.code);
  }

  /** Prints the disagreements and returns the unexpected ones and the stale expectations. */
  report(log) {
    for (const item of this.found) {
      const mark = this.isExpected(item) ? 'known  ' : 'UNKNOWN';
      log(`  ${mark} ${item.check} ${item.code}: ${item.detail}`);
    }
    const unexpected = this.found.filter((item) => !this.isExpected(item));
    const stale = this.expected.filter((e) => !this.found.some((f) => f.check === e.check && f.code === e.code));
    for (const e of stale) log(`  stale   ${e.check} ${e.code}: listed as expected but the sources now agree`);
    return { unexpected, stale };
  }
}
