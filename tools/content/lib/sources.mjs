// Loads every data package the content is built from, once, into plain lookup tables.
import { dataFile, packageFile } from './json.mjs';

function cldrMain(pkg, locale, file) {
  return packageFile(pkg, 'main', locale, file).main[locale];
}

export function loadSources() {
  const worldCountries = packageFile('world-countries', 'countries.json');
  return {
    territories: {
      en: cldrMain('cldr-localenames-full', 'en', 'territories.json').localeDisplayNames.territories,
      tr: cldrMain('cldr-localenames-full', 'tr', 'territories.json').localeDisplayNames.territories,
    },
    currencyNames: {
      en: cldrMain('cldr-numbers-full', 'en', 'currencies.json').numbers.currencies,
      tr: cldrMain('cldr-numbers-full', 'tr', 'currencies.json').numbers.currencies,
    },
    containment: packageFile('cldr-core', 'supplemental', 'territoryContainment.json').supplemental.territoryContainment,
    currencyData: packageFile('cldr-core', 'supplemental', 'currencyData.json').supplemental.currencyData.region,
    territoryInfo: packageFile('cldr-core', 'supplemental', 'territoryInfo.json').supplemental.territoryInfo,
    worldCountries,
    byCca2: new Map(worldCountries.map((c) => [c.cca2, c])),
    byCca3: new Map(worldCountries.map((c) => [c.cca3, c])),
    countriesList: packageFile('countries-list', 'countries.min.json'),
    isoNames: {
      en: packageFile('i18n-iso-countries', 'langs', 'en.json').countries,
      tr: packageFile('i18n-iso-countries', 'langs', 'tr.json').countries,
    },
    countries: dataFile('countries.json'),
    trCapitals: dataFile('tr-capitals.json').capitals,
    enCapitals: dataFile('en-capitals.json').capitals,
    countryNames: dataFile('country-names.json').names,
    alsoOn: dataFile('continents.json').alsoOn,
    capitalSeats: dataFile('capital-seats.json').seats,
    currencyUnits: dataFile('currency-units.json'),
    unasked: dataFile('unasked.json').cells,
    similarAnswers: dataFile('similar-answers.json').columns,
    neighbours: dataFile('neighbours.json'),
    expected: dataFile('expected-disagreements.json').items,
  };
}
