// The shape answers: each country's main landmass as a flat silhouette with a dark outline, on
// a transparent square, in an equal-area projection centred on the country so that its
// proportions read true.
import path from 'node:path';
import * as d3 from 'd3-geo';
import { ASSETS_DIR } from './paths.mjs';
import { OUTLINE_FOLDER } from './columns.mjs';
import { mainLandmass, shapeOf } from './geo.mjs';
import { NAVY, SHAPE_FILL } from './palette.mjs';
import { inParallel, optimisePng, svgTextToPng, tempFile } from './raster.mjs';
import { pathElement, svgDocument } from './svg.mjs';

export const OUTLINE_SIZE = 400;
const PADDING = 20;

export function outlineSvg(shape) {
  const centre = d3.geoCentroid(shape);
  const projection = d3
    .geoAzimuthalEqualArea()
    .rotate([-centre[0], -centre[1]])
    .fitExtent([[PADDING, PADDING], [OUTLINE_SIZE - PADDING, OUTLINE_SIZE - PADDING]], shape);
  const d = d3.geoPath(projection)(shape);
  return svgDocument(
    OUTLINE_SIZE,
    OUTLINE_SIZE,
    pathElement(d, { fill: SHAPE_FILL, stroke: NAVY, 'stroke-width': 3, 'stroke-linejoin': 'round' }),
  );
}

export async function makeOutlines(facts) {
  await inParallel(facts, async (f) => {
    const raw = await tempFile('.png');
    await svgTextToPng(outlineSvg(mainLandmass(shapeOf(f.cca3))), raw, OUTLINE_SIZE, OUTLINE_SIZE);
    await optimisePng(raw, path.join(ASSETS_DIR, OUTLINE_FOLDER, `${f.code.toLowerCase()}.png`), { opaque: false });
  });
}
