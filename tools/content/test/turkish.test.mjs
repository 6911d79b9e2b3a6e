// Turkish case endings on the country names the tables use.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { genitive, locative } from '../lib/turkish.mjs';

test('genitive and locative follow vowel harmony, buffer letters and hard consonants', { timeout: 10_000 }, () => {
  const cases = [
    ['Fransa', 'Fransa’nın', 'Fransa’da'],
    ['Türkiye', 'Türkiye’nin', 'Türkiye’de'],
    ['İran', 'İran’ın', 'İran’da'],
    ['Ürdün', 'Ürdün’ün', 'Ürdün’de'],
    ['Peru', 'Peru’nun', 'Peru’da'],
    ['Fas', 'Fas’ın', 'Fas’ta'],
    ['Irak', 'Irak’ın', 'Irak’ta'],
    ['Bangladeş', 'Bangladeş’in', 'Bangladeş’te'],
    ['Birleşik Krallık', 'Birleşik Krallık’ın', 'Birleşik Krallık’ta'],
    ['Amerika Birleşik Devletleri', 'Amerika Birleşik Devletleri’nin', 'Amerika Birleşik Devletleri’nde'],
    ['Birleşik Arap Emirlikleri', 'Birleşik Arap Emirlikleri’nin', 'Birleşik Arap Emirlikleri’nde'],
    ['Senegal', 'Senegal’in', 'Senegal’de'], // a soft "l", said with a front vowel
  ];
  for (const [name, gen, loc] of cases) {
    assert.equal(genitive(name), gen);
    assert.equal(locative(name), loc);
  }
});
