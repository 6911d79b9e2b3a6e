// Size classes for the area and population questions. A class answer is only fair when the
// country's figure is clearly inside its class: figures differ between sources and years, so
// every figure must lie at least MARGIN away (relatively) from both borders of its class.
export const MARGIN = 0.05;

export const AREA_CLASSES = {
  borders: [120_000, 220_000, 700_000, 1_400_000, 3_000_000],
  labels: {
    en: ['Under 120,000 km²', '120,000 to 220,000 km²', '220,000 to 700,000 km²', '700,000 to 1.4 million km²', '1.4 to 3 million km²', 'Over 3 million km²'],
    tr: ['120.000 km²’den küçük', '120.000 ile 220.000 km² arası', '220.000 ile 700.000 km² arası', '700.000 ile 1,4 milyon km² arası', '1,4 ile 3 milyon km² arası', '3 milyon km²’den büyük'],
  },
};

export const POPULATION_CLASSES = {
  borders: [15e6, 75e6, 200e6, 1e9],
  labels: {
    en: ['Fewer than 15 million', '15 to 75 million', '75 to 200 million', '200 million to 1 billion', 'More than 1 billion'],
    tr: ['15 milyondan az', '15 ile 75 milyon arası', '75 ile 200 milyon arası', '200 milyon ile 1 milyar arası', '1 milyardan fazla'],
  },
};

/** Index of the class holding value; throws when value is too close to a border to be fair. */
export function classify(classes, value, what) {
  for (const border of classes.borders) {
    if (Math.abs(value - border) / border < MARGIN) {
      throw new Error(`${what}: ${value} is within ${MARGIN * 100}% of the class border ${border}; move the border`);
    }
  }
  return classes.borders.filter((border) => value > border).length;
}
