// Turkish word endings for country names in generated questions. Turkish attaches case endings
// to proper nouns after an apostrophe, and the ending follows vowel harmony and consonant
// assimilation. The names here are CLDR's Turkish country names, all written as pronounced.
const APOSTROPHE = '’';
const VOWELS = 'aıoueiöü';
const HARD_CONSONANTS = 'fstkçşhp';

export function trLower(text) {
  return text.toLocaleLowerCase('tr');
}

export function trUpperFirst(text) {
  return text.charAt(0).toLocaleUpperCase('tr') + text.slice(1);
}

// Loan names whose last syllable is said with a front vowel although it is written with a back one:
// the "l" of French "Sénégal" is soft, so Turkish writes Senegal’in, Senegal’de (as for "gol", "rol").
const FRONT_HARMONY = { Senegal: 'e' };

function lastVowel(word) {
  if (FRONT_HARMONY[word]) return FRONT_HARMONY[word];
  const lower = trLower(word);
  for (let i = lower.length - 1; i >= 0; i--) {
    if (VOWELS.includes(lower[i])) return lower[i];
  }
  throw new Error(`no vowel in "${word}"`);
}

function endsWithVowel(word) {
  return VOWELS.includes(trLower(word).slice(-1));
}

function isBack(vowel) {
  return 'aıou'.includes(vowel);
}

// Four-way harmony (ı, i, u, ü) for the genitive.
function narrowVowel(vowel) {
  return { a: 'ı', ı: 'ı', o: 'u', u: 'u', e: 'i', i: 'i', ö: 'ü', ü: 'ü' }[vowel];
}

// Compound names that end in the third-person possessive ("Amerika Birleşik Devletleri") take
// a buffer n before case endings: Devletleri’nde, not Devletleri’de.
function hasPossessiveEnding(name) {
  return /(leri|ları)$/u.test(trLower(name));
}

/** "Fransa" -> "Fransa’nın", "İran" -> "İran’ın", "Ürdün" -> "Ürdün’ün". */
export function genitive(name) {
  const v = narrowVowel(lastVowel(name));
  return name + APOSTROPHE + (endsWithVowel(name) ? `n${v}n` : `${v}n`);
}

/** "Fransa" -> "Fransa’da", "Fas" -> "Fas’ta", "Bangladeş" -> "Bangladeş’te". */
export function locative(name) {
  const a = isBack(lastVowel(name)) ? 'a' : 'e';
  if (hasPossessiveEnding(name)) return `${name}${APOSTROPHE}nd${a}`;
  const d = HARD_CONSONANTS.includes(trLower(name).slice(-1)) ? 't' : 'd';
  return `${name}${APOSTROPHE}${d}${a}`;
}
