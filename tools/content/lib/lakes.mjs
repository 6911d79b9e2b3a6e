// The large lakes, from @geo-maps/earth-lakes-1km (OpenStreetMap and Natural Earth data): drawn on
// the neighbour maps so that a border through a lake reads as water, and used to tell a land border
// from one that runs only through a lake.
import * as d3 from 'd3-geo';
import { readJson } from './json.mjs';
import { modulePath } from './paths.mjs';

const EARTH_RADIUS_KM = 6371;
export const MIN_LAKE_AREA = 500; // km²: smaller lakes would be specks on a country's map

/** [west, south, east, north] of a ring of [lon, lat] points. */
export function ringBox(ring) {
  let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const [x, y] of ring) {
    x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
  }
  return [x0, y0, x1, y1];
}

let cache;
/**
 * Every lake of at least MIN_LAKE_AREA as { shape, box, area }. A few lakes come as several polygons
 * (the Caspian Sea as two halves and the Garabogazköl); one polygon is wound the other way round,
 * and read as it is it would cover the rest of the world, so polygons of more than half the sphere
 * are left out.
 */
export function largeLakes() {
  if (cache) return cache;
  const data = readJson(modulePath('@geo-maps', 'earth-lakes-1km', 'map.geo.json'));
  const polygons = data.geometries.flatMap((g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates));
  cache = polygons
    .map((coordinates) => {
      const shape = { type: 'Feature', properties: {}, geometry: { type: 'MultiPolygon', coordinates: [coordinates] } };
      return { shape, box: ringBox(coordinates[0]), area: d3.geoArea(shape) };
    })
    .filter((l) => l.area <= 2 * Math.PI && l.area * EARTH_RADIUS_KM ** 2 >= MIN_LAKE_AREA);
  return cache;
}

/** Whether [lon, lat] lies in one of the large lakes. */
export function inLake(point) {
  const [x, y] = point;
  return largeLakes().some((l) => x >= l.box[0] && x <= l.box[2] && y >= l.box[1] && y <= l.box[3] && d3.geoContains(l.shape, point));
}
