// Comparison form of a text: lower case (Turkish rules for the Turkish table, so that İ and I
// fold right), without diacritics, typographic apostrophes as plain ones.
export function fold(text, lang) {
  return text
    .toLocaleLowerCase(lang === 'tr' ? 'tr' : 'en')
    .replace(/ı/g, 'i')
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/’/g, "'");
}

/** The words of a text (letters and digits only), folded. */
export function words(text, lang) {
  return fold(text, lang).split(/[^\p{L}\p{N}]+/u).filter(Boolean);
}
