// The globe's texture: an equirectangular world map (longitude -180 at the left edge, north at
// the top), every country a flat friendly colour that differs from its neighbours', the sea a
// flat blue, thin darker borders.
import path from 'node:path';
import * as d3 from 'd3-geo';
import { ASSETS_DIR } from './paths.mjs';
import { allShapes, antarcticaBase, landBase } from './geo.mjs';
import * as C from './palette.mjs';
import { optimisePng, svgTextToPng, tempFile } from './raster.mjs';
import { pathElement, svgDocument } from './svg.mjs';

export const WORLD_SIZE = [2048, 1024];

/** Greedy colouring: countries with the most neighbours first, each taking the first fill no neighbour has. */
export function colourCountries(cca3s, bordersOf, fills) {
  const order = [...cca3s].sort((a, b) => bordersOf(b).length - bordersOf(a).length || a.localeCompare(b));
  const colour = new Map();
  order.forEach((cca3, i) => {
    const taken = new Set(bordersOf(cca3).map((n) => colour.get(n)));
    colour.set(cca3, fills.find((fill) => !taken.has(fill)) ?? fills[i % fills.length]);
  });
  return colour;
}

export function worldMapSvg(shapes, bordersOf) {
  const [w, h] = WORLD_SIZE;
  const projection = d3.geoEquirectangular().scale(w / (2 * Math.PI)).translate([w / 2, h / 2]);
  const geoPath = d3.geoPath(projection);
  const colour = colourCountries(shapes.map((s) => s.properties.cca3), bordersOf, C.COUNTRY_FILLS);
  const body = [
    `<rect width="100%" height="100%" fill="${C.SEA}"/>`,
    pathElement(geoPath(landBase()), { fill: C.LAND_NEUTRAL }),
    pathElement(geoPath(antarcticaBase()), { fill: C.ICE }),
    ...shapes.map((s) =>
      pathElement(geoPath(s), {
        fill: s.properties.cca3 === 'ATA' ? C.ICE : colour.get(s.properties.cca3),
        stroke: C.NAVY,
        'stroke-opacity': 0.55,
        'stroke-width': 0.7,
        'stroke-linejoin': 'round',
      }),
    ),
  ];
  return svgDocument(w, h, body.join('\n'));
}

export async function makeWorldMap(byCca3) {
  const bordersOf = (cca3) => byCca3.get(cca3)?.borders ?? [];
  const raw = await tempFile('.png');
  await svgTextToPng(worldMapSvg(allShapes(), bordersOf), raw, ...WORLD_SIZE);
  await optimisePng(raw, path.join(ASSETS_DIR, 'Textures', 'WorldMap.png'), { opaque: true });
}
