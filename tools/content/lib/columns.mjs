// The question columns, in table order. Each column turns a country's facts into a (query,
// answer) cell pair per language. The first five columns are the familiar ones the race asks
// first. Cells that start with "id=" are pictures: folder, "_", picture name.
import { AREA_CLASSES, POPULATION_CLASSES, classify } from './buckets.mjs';
import { genitive, locative } from './turkish.mjs';

export const LANGS = ['en', 'tr'];

export function pictureCell(folder, name) {
  return `id=${folder}_${name}`;
}

export const FLAG_FOLDER = 'Flags';
export const OUTLINE_FOLDER = 'Outlines';
export const neighbourFolder = (lang) => `Neighbour${lang.toUpperCase()}`;

// English name as it stands inside a sentence: "the Netherlands", "France".
function en(f) {
  return (f.article ? 'the ' : '') + f.name.en;
}

function text(en, tr) {
  return { en, tr };
}

const NO_QUESTION = { query: text('', ''), answer: text('', ''), alsoRight: { en: [], tr: [] } };

// What each kind of capital is called in the Turkish query.
const TR_CAPITAL_KIND = { executive: 'idari başkenti', constitutional: 'anayasal başkenti', official: 'resmî başkenti' };

/**
 * The columns. `unasked[column key][ISO code]` leaves a country without a question in that column:
 * both cells empty, in both languages.
 */
export function makeColumns({ capitalSeats, unasked }) {
  const column = (key, name, build) => ({
    key,
    name,
    asks: (f) => !unasked[key]?.[f.code],
    cells(f) {
      if (!this.asks(f)) return NO_QUESTION;
      const { query, answer, alsoRight = { en: [], tr: [] } } = build(f);
      return { query, answer, alsoRight };
    },
  });

  return [
    column('capital', 'Capital', (f) => {
      const seat = capitalSeats[f.code];
      const kind = seat ? { en: `${seat.asked} capital`, tr: TR_CAPITAL_KIND[seat.asked] } : { en: 'capital', tr: 'başkenti' };
      return {
        query: text(`What is the ${kind.en} of ${en(f)}?`, `${genitive(f.name.tr)} ${kind.tr} neresidir?`),
        answer: f.capital,
        alsoRight: seat ? seat.others : undefined,
      };
    }),
    column('continent', 'Continent', (f) => ({
      // A country that spans two continents is asked about its capital's continent.
      query: f.transcontinental
        ? text(`On which continent is the capital of ${en(f)}?`, `${genitive(f.name.tr)} başkenti hangi kıtadadır?`)
        : text(`On which continent is ${en(f)}?`, `${f.name.tr} hangi kıtadadır?`),
      answer: f.continentName,
    })),
    column('flag', 'Flag', (f) => {
      const flag = pictureCell(FLAG_FOLDER, f.code.toLowerCase());
      return { query: text(`Which of these is the flag of ${en(f)}?`, `${genitive(f.name.tr)} bayrağı hangisidir?`), answer: text(flag, flag) };
    }),
    column('currency', 'Currency', (f) => ({
      query: text(`What is the currency of ${en(f)}?`, `${genitive(f.name.tr)} para birimi nedir?`),
      answer: f.currencyUnit,
    })),
    column('shape', 'Shape', (f) => {
      const outline = pictureCell(OUTLINE_FOLDER, f.code.toLowerCase());
      return { query: text(`Which of these shapes is ${en(f)}?`, `Bu şekillerden hangisi ${f.name.tr}?`), answer: text(outline, outline) };
    }),
    column('neighbour', 'Neighbour', (f) => ({
      // The picture carries the question, in the table's language, so the two tables use
      // different folders.
      query: text(pictureCell(neighbourFolder('en'), f.code.toLowerCase()), pictureCell(neighbourFolder('tr'), f.code.toLowerCase())),
      answer: f.neighbour.name,
    })),
    column('callingCode', 'CallingCode', (f) => ({
      query: text(`What is the international calling code of ${en(f)}?`, `${genitive(f.name.tr)} uluslararası telefon kodu nedir?`),
      answer: text(f.callingCode, f.callingCode),
    })),
    column('domain', 'Domain', (f) => ({
      query: text(`Which internet domain belongs to ${en(f)}?`, `${genitive(f.name.tr)} internet alan adı uzantısı hangisidir?`),
      answer: text(f.tld, f.tld),
    })),
    column('area', 'Area', (f) => {
      const k = classify(AREA_CLASSES, f.area, `${f.code} area`);
      return {
        query: text(`What is the area of ${en(f)}?`, `${genitive(f.name.tr)} yüzölçümü ne kadardır?`),
        answer: text(AREA_CLASSES.labels.en[k], AREA_CLASSES.labels.tr[k]),
      };
    }),
    column('population', 'Population', (f) => {
      const k = classify(POPULATION_CLASSES, f.population, `${f.code} population`);
      return {
        query: text(`About how many people live in ${en(f)}?`, `${locative(f.name.tr)} yaklaşık kaç kişi yaşıyor?`),
        answer: text(POPULATION_CLASSES.labels.en[k], POPULATION_CLASSES.labels.tr[k]),
      };
    }),
  ];
}
