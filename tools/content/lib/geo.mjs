// Country shapes from world-countries (Crimea in Ukraine, Western Sahara separate, France and
// Norway without their overseas parts) and the shape logic the pictures share: the main
// landmass of a country and the neighbour that its map question shows.
import fs from 'node:fs';
import * as d3 from 'd3-geo';
import { feature as topoFeature } from 'topojson-client';
import { readJson } from './json.mjs';
import { inLake, ringBox } from './lakes.mjs';
import { modulePath } from './paths.mjs';

const DEG = Math.PI / 180;

const shapeCache = new Map();
/** The country's shape as a GeoJSON MultiPolygon feature, or null when the package has none (it ships an empty one for Kosovo). */
export function shapeOf(cca3) {
  if (!shapeCache.has(cca3)) {
    const file = modulePath('world-countries', 'data', `${cca3.toLowerCase()}.geo.json`);
    let shape = null;
    const geometry = fs.existsSync(file) ? readJson(file).features[0]?.geometry : undefined;
    if (geometry) {
      const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
      shape = multi(polygons.map(windForD3), { cca3 });
    }
    shapeCache.set(cca3, shape);
  }
  return shapeCache.get(cca3);
}

/** Every shape world-countries ships, for the world map and map backgrounds. */
export function allShapes() {
  return fs
    .readdirSync(modulePath('world-countries', 'data'))
    .filter((f) => f.endsWith('.geo.json'))
    .map((f) => shapeOf(f.slice(0, 3).toUpperCase()))
    .filter(Boolean);
}

/** Natural Earth's land mass from world-atlas: painted under the countries, it hides slivers between neighbouring shapes. */
export function landBase() {
  const topology = readJson(modulePath('world-atlas', 'land-50m.json'));
  return topoFeature(topology, topology.objects.land);
}

// d3-geo takes a polygon's exterior ring clockwise; wound the other way it means the whole
// sphere except the polygon. Some world-countries shapes follow the GeoJSON standard's
// counter-clockwise rule instead, so a polygon covering more than half the sphere is turned.
function windForD3(polygon) {
  if (d3.geoArea(polygonFeature(polygon)) <= 2 * Math.PI) return polygon;
  return polygon.map((ring) => [...ring].reverse());
}

/** Antarctica from world-atlas, which reaches the pole; world-countries' shape stops short of parts of the coast. */
export function antarcticaBase() {
  const topology = readJson(modulePath('world-atlas', 'countries-50m.json'));
  return topoFeature(topology, topology.objects.countries).features.find((f) => f.id === '010');
}

function multi(polygons, properties = {}) {
  return { type: 'Feature', properties, geometry: { type: 'MultiPolygon', coordinates: polygons } };
}

function polygonFeature(rings) {
  return { type: 'Feature', properties: {}, geometry: { type: 'Polygon', coordinates: rings } };
}

const ISLAND_HOP = 2 * DEG; // islands this close to the kept land belong to the shape

// Cheap test before the exact one: boxes more than the hop apart (in degrees, generously, and
// never across the date line) cannot hold polygons within the hop of each other.
function boxesNear(a, b) {
  const margin = (ISLAND_HOP / DEG) * 3;
  const wraps = a[0] < -170 || b[0] < -170 || a[2] > 170 || b[2] > 170;
  return wraps || !(a[0] > b[2] + margin || b[0] > a[2] + margin || a[1] > b[3] + margin || b[1] > a[3] + margin);
}

/**
 * The part of a country that reads as its shape: its largest polygon and every polygon at least
 * a quarter of that size, then, hop by hop, every island within ISLAND_HOP of land already kept.
 * Alaska, Hawaii, the Canaries, the Azores, the Galápagos and Easter Island fall away; Corsica,
 * Sicily, Java, Tasmania or Northern Ireland stay.
 */
const mainCache = new Map();
export function mainLandmass(shape) {
  if (mainCache.has(shape)) return mainCache.get(shape);
  const polygons = shape.geometry.coordinates.map((p) => ({ p, area: d3.geoArea(polygonFeature(p)), box: ringBox(p[0]) }));
  const largest = Math.max(...polygons.map((q) => q.area));
  const kept = polygons.filter((q) => q.area >= largest / 4);
  let rest = polygons.filter((q) => q.area < largest / 4);
  for (let frontier = kept; frontier.length; ) {
    const reached = rest.filter((q) => frontier.some((k) => boxesNear(k.box, q.box) && gap(polygonShape(k.p), polygonShape(q.p)) <= ISLAND_HOP));
    rest = rest.filter((q) => !reached.includes(q));
    kept.push(...reached);
    frontier = reached;
  }
  const result = multi(kept.map((q) => q.p), shape.properties);
  mainCache.set(shape, result);
  return result;
}

function polygonShape(polygon) {
  return multi([polygon]);
}

function sampleVertices(shape, max = 200) {
  const all = shape.geometry.coordinates.flatMap((polygon) => polygon[0]);
  const step = Math.max(1, Math.floor(all.length / max));
  return all
    .filter((_, i) => i % step === 0)
    .map(([lon, lat]) => ({ lon: lon * DEG, sin: Math.sin(lat * DEG), cos: Math.cos(lat * DEG) }));
}

/** Smallest great-circle distance (radians) between the outlines of two shapes, on sampled vertices. */
export function gap(a, b) {
  const pa = sampleVertices(a);
  const pb = sampleVertices(b);
  let best = -1; // largest cosine = smallest angle
  for (const p of pa) {
    for (const q of pb) {
      const c = p.sin * q.sin + p.cos * q.cos * Math.cos(p.lon - q.lon);
      if (c > best) best = c;
    }
  }
  return Math.acos(Math.min(1, best));
}

// Stable pick from a list, so the same country always shows the same neighbour.
function stablePick(list, key) {
  let h = 0;
  for (const ch of key) h = (h * 31 + ch.charCodeAt(0)) >>> 0;
  return list[h % list.length];
}

const BORDER_TOLERANCE = 0.05; // degrees: points of one shape this close to the other's outline lie on their border
const BORDER_STEP = 0.1; // degrees between the points looked at along one shape's outline
const GRID = 0.5; // degrees: cell size of the lookup of outline segments
const MIN_LAND_BORDER_POINTS = 3;

function segmentsOf(shape) {
  return shape.geometry.coordinates.flatMap((polygon) => polygon.flatMap((ring) => ring.slice(1).map((p, i) => [ring[i], p])));
}

// Points along a shape's outline, at most BORDER_STEP apart.
function outlinePoints(shape) {
  return segmentsOf(shape).flatMap(([a, b]) => {
    const n = Math.max(1, Math.ceil(Math.hypot(b[0] - a[0], b[1] - a[1]) / BORDER_STEP));
    return Array.from({ length: n }, (_, i) => [a[0] + ((b[0] - a[0]) * i) / n, a[1] + ((b[1] - a[1]) * i) / n]);
  });
}

function cellKey(x, y) {
  return `${Math.floor(x / GRID)},${Math.floor(y / GRID)}`;
}

// Distance in degrees, longitude shrunk by the latitude, from p to the segment a-b.
function distanceToSegment(p, [a, b]) {
  const k = Math.cos(p[1] * DEG);
  const [ax, ay, bx, by, px, py] = [a[0] * k, a[1], b[0] * k, b[1], p[0] * k, p[1]];
  const [dx, dy] = [bx - ax, by - ay];
  const t = dx || dy ? Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))) : 0;
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

// The outline segments of a shape by grid cell, each in every cell its box touches.
function segmentGrid(shape) {
  const grid = new Map();
  for (const seg of segmentsOf(shape)) {
    const [[x0, y0], [x1, y1]] = seg;
    for (let gx = Math.floor((Math.min(x0, x1) - BORDER_TOLERANCE) / GRID); gx <= Math.floor((Math.max(x0, x1) + BORDER_TOLERANCE) / GRID); gx++) {
      for (let gy = Math.floor((Math.min(y0, y1) - BORDER_TOLERANCE) / GRID); gy <= Math.floor((Math.max(y0, y1) + BORDER_TOLERANCE) / GRID); gy++) {
        const key = `${gx},${gy}`;
        if (!grid.has(key)) grid.set(key, []);
        grid.get(key).push(seg);
      }
    }
  }
  return grid;
}

/**
 * Whether two countries meet on land: points of one outline lie on the other's outline, and some of
 * them outside the large lakes. Tanzania and DR Congo meet only in the middle of Lake Tanganyika.
 */
export function meetOnLand(a, b) {
  const grid = segmentGrid(a);
  let onLand = 0;
  for (const p of outlinePoints(b)) {
    const near = (grid.get(cellKey(...p)) ?? []).some((seg) => distanceToSegment(p, seg) <= BORDER_TOLERANCE);
    if (near && !inLake(p) && ++onLand >= MIN_LAND_BORDER_POINTS) return true;
  }
  return false;
}

const MIN_NEIGHBOUR_AREA = 5_000; // km²: smaller ones (Andorra, Vatican, Monaco...) vanish on the map
const MAX_AREA_RATIO = 25; // beyond this the smaller country is a speck next to the larger one
const MAX_MAIN_GAP = 1 * DEG; // mainlands this close touch; farther only an exclave or overseas part does

/**
 * The neighbour a country's map question highlights: a land neighbour of a comparable size whose
 * mainland touches the country's mainland on land (not only across a lake), or the one named in
 * data/neighbours.json.
 */
export function chooseNeighbour(fact, byCca3, config) {
  const named = config.maritime[fact.code] ?? config.chosen[fact.code];
  if (named) return named;
  const own = mainLandmass(shapeOf(fact.cca3));
  const candidates = fact.borders
    .filter((cca3) => !config.excluded.includes(cca3))
    .filter((cca3) => byCca3.get(cca3)?.area >= MIN_NEIGHBOUR_AREA)
    .filter((cca3) => {
      const ratio = byCca3.get(cca3).area / fact.area;
      return ratio <= MAX_AREA_RATIO && ratio >= 1 / MAX_AREA_RATIO;
    })
    .filter((cca3) => shapeOf(cca3) && gap(own, mainLandmass(shapeOf(cca3))) <= MAX_MAIN_GAP)
    .filter((cca3) => meetOnLand(shapeOf(fact.cca3), shapeOf(cca3)))
    .sort();
  if (!candidates.length) throw new Error(`${fact.code}: no neighbour fits the map question; name one in data/neighbours.json`);
  return stablePick(candidates, fact.code);
}
