// One record of facts per country, each fact taken from one package and compared with a second
// package wherever one has it.
import { CrossCheck } from './crosscheck.mjs';
import { fold } from './fold.mjs';
import { chooseNeighbour } from './geo.mjs';

const CONTINENTS = ['002', '142', '150', '009', '003', '005']; // Africa, Asia, Europe, Oceania, N. and S. America
const CONTINENT_LETTERS = { '002': 'AF', '142': 'AS', '150': 'EU', '009': 'OC', '003': 'NA', '005': 'SA' };
const NANP_ROOT = '+1';

function containedIn(containment, region) {
  return new Set(containment[region]?._contains ?? []);
}

// M49 sub-region of a country, then the continent holding that sub-region. South America (005)
// is a sub-region and a continent of its own; North America (003) groups 021, 013 and 029.
function continentOf(containment, code) {
  const sub = Object.keys(containment).find(
    (region) => !containment[region]._grouping && /^\d{3}$/.test(region) && containedIn(containment, region).has(code),
  );
  if (!sub) throw new Error(`${code}: no M49 sub-region in CLDR`);
  if (sub === '005') return '005';
  const continent = CONTINENTS.find((c) => containedIn(containment, c).has(sub));
  if (!continent) throw new Error(`${code}: sub-region ${sub} is in no continent`);
  return continent;
}

function currentTender(currencyData, code) {
  return (currencyData[code] ?? [])
    .map((entry) => [Object.keys(entry)[0], Object.values(entry)[0]])
    .filter(([, info]) => !info._to && info._tender !== 'false')
    .map(([currency]) => currency);
}

function callingCode(idd) {
  if (idd.root === NANP_ROOT) return NANP_ROOT; // shared by the whole North American plan
  return idd.suffixes.length === 1 ? idd.root + idd.suffixes[0] : idd.root;
}

function asList(value) {
  return Array.isArray(value) ? value : [value];
}

// Turkish stems lose their last consonant to softening (frank -> frangı), so a Turkish unit is
// looked for without its last letter.
function unitInName(unit, displayName, lang) {
  const stem = lang === 'tr' ? unit.slice(0, -1) : unit;
  return fold(displayName, lang).includes(fold(stem, lang));
}

/** A country's name in both languages: CLDR's, or the one data/country-names.json puts in its place. */
export function countryName(src, code) {
  const name = src.countryNames[code] ?? { en: src.territories.en[code], tr: src.territories.tr[code] };
  for (const lang of ['en', 'tr']) {
    if (!name[lang]) throw new Error(`${code}: no CLDR ${lang} name`);
    if (name[lang].includes(' - ')) throw new Error(`${code}: CLDR's "${name[lang]}" tells a country apart by its capital; name it in data/country-names.json`);
  }
  return name;
}

// The continents a country reaches: countries-list's, and those data/continents.json adds.
function continentsOf(src, code, cl) {
  return [...new Set([...(cl.continents ?? [cl.continent]), ...(src.alsoOn[code]?.continents ?? [])])];
}

export function buildFacts(src, log) {
  const check = new CrossCheck(src.expected);
  const facts = src.countries.order.map((code, id) => {
    const wc = src.byCca2.get(code);
    const cl = src.countriesList[code];
    if (!wc || !cl) throw new Error(`${code}: missing in world-countries or countries-list`);

    const name = countryName(src, code);
    for (const lang of ['en', 'tr']) {
      const iso = asList(src.isoNames[lang][code] ?? []);
      if (!iso.includes(name[lang])) check.disagree(`name.${lang}`, code, `CLDR "${name[lang]}", i18n-iso-countries ${JSON.stringify(iso)}`);
    }

    const capitalEn = src.enCapitals[code] ?? wc.capital[0];
    if (cl.capital !== wc.capital[0]) check.disagree('capital.en', code, `world-countries "${wc.capital.join(' / ')}", countries-list "${cl.capital}"`);
    const capitalTr = src.trCapitals[code];
    if (!capitalTr) throw new Error(`${code}: no Turkish capital in tr-capitals.json`);

    const continent = continentOf(src.containment, code);
    if (cl.continent !== CONTINENT_LETTERS[continent]) {
      check.disagree('continent', code, `CLDR M49 ${CONTINENT_LETTERS[continent]}, countries-list ${cl.continent}`);
    }

    const tender = currentTender(src.currencyData, code);
    if (tender.length !== 1) throw new Error(`${code}: CLDR lists ${tender.length} current currencies (${tender})`);
    const currency = tender[0];
    const wcCurrencies = Object.keys(wc.currencies);
    if (wcCurrencies.length !== 1 || wcCurrencies[0] !== currency) check.disagree('currency', code, `CLDR ${currency}, world-countries ${wcCurrencies}`);
    if (cl.currency[0] !== currency) check.disagree('currency', code, `CLDR ${currency}, countries-list ${cl.currency}`);
    const unit = src.currencyUnits.units[currency];
    if (!unit) throw new Error(`${code}: no unit name for ${currency} in currency-units.json`);
    for (const lang of ['en', 'tr']) {
      const displayName = src.currencyNames[lang][currency].displayName;
      if (!unitInName(unit[lang], displayName, lang)) throw new Error(`${currency}: unit "${unit[lang]}" is not in CLDR's ${lang} name "${displayName}"`);
    }

    const phone = callingCode(wc.idd);
    if (`+${cl.phone[0]}` !== phone) check.disagree('callingCode', code, `world-countries ${phone} (${wc.idd.root} ${wc.idd.suffixes.slice(0, 3)}...), countries-list +${cl.phone}`);

    const tld = wc.tld[0];
    if (tld !== `.${code.toLowerCase()}`) check.disagree('tld', code, `world-countries ${tld}, ISO code ${code}`);

    const population = Number(src.territoryInfo[code]?._population);
    if (!(population > 0)) throw new Error(`${code}: no CLDR population`);

    return {
      id,
      code,
      cca3: wc.cca3,
      name,
      article: src.countries.englishArticle.includes(code),
      capital: { en: capitalEn, tr: capitalTr },
      continent,
      continentName: { en: src.territories.en[continent], tr: src.territories.tr[continent] },
      transcontinental: continentsOf(src, code, cl).length > 1,
      currency,
      currencyUnit: unit,
      callingCode: phone,
      tld,
      area: wc.area,
      population,
      borders: wc.borders,
    };
  });
  log('Cross-checks between sources:');
  const { unexpected } = check.report(log);
  if (unexpected.length) throw new Error(`${unexpected.length} unexpected disagreement(s) between sources; check them and list the real ones in data/expected-disagreements.json`);
  return facts;
}

/** The neighbour each country's map question highlights, where its neighbour column asks one. */
export function attachNeighbours(facts, src, neighbourColumn) {
  for (const f of facts) {
    if (!neighbourColumn.asks(f)) continue;
    const cca3 = chooseNeighbour(f, src.byCca3, src.neighbours);
    f.neighbour = { cca3, name: countryName(src, src.byCca3.get(cca3).cca2) };
  }
}
