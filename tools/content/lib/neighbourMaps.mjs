// The neighbour question's pictures: a map around the race country (gold, with its name) and one
// neighbour (red, with a question mark), the large lakes over both, the question itself written
// beside the map in the table's language. The race shows a picture query without any text, so the
// picture has to ask. The race's picture box is about two and a half times as wide as it is high, so
// the picture has that shape too: the question in large type on the left, the map on the right, and
// the question stays readable on a phone (about 30 px high on a 540 x 960 window).
import path from 'node:path';
import * as d3 from 'd3-geo';
import { ASSETS_DIR, NOTO_BOLD } from './paths.mjs';
import { neighbourFolder } from './columns.mjs';
import { allShapes, landBase, mainLandmass, shapeOf } from './geo.mjs';
import { largeLakes } from './lakes.mjs';
import { genitive } from './turkish.mjs';
import * as C from './palette.mjs';
import { convert, inParallel, optimisePng, pictureSize, svgTextToPng, tempFile } from './raster.mjs';
import { escapeXml, pathElement, svgDocument } from './svg.mjs';

export const MAP_SIZE = [1500, 600];
const FRAME = { x0: 760, y0: 24, x1: 1476, y1: 576, radius: 22 };
const CAPTION = { x: 24, y: 40, w: 712, h: 520 };
const CAPTION_MAX_POINTS = 100; // short questions do not balloon past the long ones' size
const CAPTION_MIN_POINTS = 48;
const FIT_PADDING = 40;
const LABEL_SIZE = 40;
const MARK_RADIUS = 32;
const MIN_LAKE_PIXELS = 30; // smaller lakes would only speckle the map

export function caption(lang, home) {
  if (lang === 'en') return `Which neighbour of ${home.article ? 'the ' : ''}${home.name.en} is highlighted?`;
  return `${genitive(home.name.tr)} hangi komşusu işaretli?`;
}

function merged(a, b) {
  return { type: 'Feature', properties: {}, geometry: { type: 'MultiPolygon', coordinates: [...a.geometry.coordinates, ...b.geometry.coordinates] } };
}

function reach(shape, centre) {
  let far = 0;
  for (const polygon of shape.geometry.coordinates) for (const p of polygon[0]) far = Math.max(far, d3.geoDistance(centre, p));
  return far;
}

// Centre and radius of every shape, to draw only what can be in view.
function indexShapes(shapes) {
  return shapes.map((shape) => {
    const centre = d3.geoCentroid(shape);
    return { shape, centre, radius: reach(shape, centre) };
  });
}

function clampLabel(x, y, text) {
  const half = (0.6 * LABEL_SIZE * text.length) / 2;
  return [Math.min(Math.max(x, FRAME.x0 + half + 8), FRAME.x1 - half - 8), Math.min(Math.max(y, FRAME.y0 + LABEL_SIZE + 6), FRAME.y1 - 10)];
}

export function neighbourMapSvg({ home, homeName, neighbourCca3, world, lakes, land }) {
  const homeShape = shapeOf(home.cca3);
  const neighbourShape = shapeOf(neighbourCca3);
  const focus = merged(mainLandmass(homeShape), mainLandmass(neighbourShape));
  const centre = d3.geoCentroid(focus);
  const projection = d3
    .geoAzimuthalEqualArea()
    .rotate([-centre[0], -centre[1]])
    .clipAngle(150)
    .fitExtent([[FRAME.x0 + FIT_PADDING, FRAME.y0 + FIT_PADDING], [FRAME.x1 - FIT_PADDING, FRAME.y1 - FIT_PADDING]], focus)
    .clipExtent([[FRAME.x0, FRAME.y0], [FRAME.x1, FRAME.y1]]);
  const geoPath = d3.geoPath(projection);
  const view = 2.2 * reach(focus, centre) + 0.1;
  const inView = (w) => d3.geoDistance(w.centre, centre) - w.radius < view;
  const nearby = world.filter((w) => inView(w) && w.shape !== homeShape && w.shape !== neighbourShape);
  const nearbyLakes = lakes.filter((l) => inView(l) && geoPath.area(l.shape) >= MIN_LAKE_PIXELS);

  const [lx, ly] = clampLabel(...geoPath.centroid(mainLandmass(homeShape)), homeName);
  const [qx, qy] = geoPath.centroid(mainLandmass(neighbourShape));
  const { x0, y0, x1, y1, radius } = FRAME;
  const body = [
    `<rect width="100%" height="100%" fill="#ffffff"/>`,
    `<clipPath id="frame"><rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" rx="${radius}"/></clipPath>`,
    `<g clip-path="url(#frame)">`,
    `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" fill="${C.SEA_LIGHT}"/>`,
    pathElement(geoPath(land), { fill: C.LAND_NEUTRAL }),
    ...nearby.map((w) => pathElement(geoPath(w.shape), { fill: C.LAND_NEUTRAL, stroke: C.LAND_NEUTRAL_EDGE, 'stroke-width': 0.8, 'stroke-linejoin': 'round' })),
    pathElement(geoPath(neighbourShape), { fill: C.HIGHLIGHT_FILL, stroke: C.HIGHLIGHT_EDGE, 'stroke-width': 2.5, 'stroke-linejoin': 'round' }),
    pathElement(geoPath(homeShape), { fill: C.HOME_FILL, stroke: C.NAVY, 'stroke-width': 2, 'stroke-linejoin': 'round' }),
    // Over the countries, so that a border through a lake does not read as land. Some lakes come in
    // pieces (the Caspian Sea in two): the fills, with a hairline of their own colour, go over all the
    // edges, so that only the shores show and no seam between two pieces.
    ...nearbyLakes.map((l) => pathElement(geoPath(l.shape), { fill: C.SEA_LIGHT, stroke: C.LAKE_EDGE, 'stroke-width': 3, 'stroke-linejoin': 'round' })),
    ...nearbyLakes.map((l) => pathElement(geoPath(l.shape), { fill: C.SEA_LIGHT, stroke: C.SEA_LIGHT, 'stroke-width': 1, 'stroke-linejoin': 'round' })),
    `<circle cx="${qx.toFixed(1)}" cy="${qy.toFixed(1)}" r="${MARK_RADIUS}" fill="#ffffff" stroke="${C.HIGHLIGHT_EDGE}" stroke-width="4"/>`,
    `<text x="${qx.toFixed(1)}" y="${(qy + 16).toFixed(1)}" font-family="Noto Sans" font-weight="700" font-size="46" text-anchor="middle" fill="${C.HIGHLIGHT_EDGE}">?</text>`,
    `<text x="${lx.toFixed(1)}" y="${ly.toFixed(1)}" font-family="Noto Sans" font-weight="700" font-size="${LABEL_SIZE}" text-anchor="middle" fill="${C.NAVY}" stroke="#ffffff" stroke-width="7" stroke-linejoin="round" paint-order="stroke">${escapeXml(homeName)}</text>`,
    `</g>`,
    `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" rx="${radius}" fill="none" stroke="${C.NAVY}" stroke-width="3"/>`,
  ];
  return svgDocument(...MAP_SIZE, body.join('\n'));
}

// The question in the largest type, up to a cap, whose wrapped lines fit the column: ImageMagick's
// caption wraps the words to the width and reports the height they take. Short questions stop at
// the cap, so every picture's question reads at about the same size.
async function addCaption(png, text, out) {
  const { x, y, w, h } = CAPTION;
  const lines = await tempFile('.png');
  for (let points = CAPTION_MAX_POINTS; ; points -= 4) {
    await convert(['-size', `${w}x`, '-background', 'none', '-fill', C.NAVY, '-font', NOTO_BOLD, '-pointsize', String(points), '-gravity', 'center', `caption:${text}`, lines]);
    if ((await pictureSize(lines)).height <= h || points <= CAPTION_MIN_POINTS) break;
  }
  const { height } = await pictureSize(lines);
  const top = y + Math.max(0, Math.round((h - height) / 2));
  await convert([png, lines, '-gravity', 'NorthWest', '-geometry', `+${x}+${top}`, '-composite', out]);
}

export async function makeNeighbourMaps(facts) {
  const world = indexShapes(allShapes());
  const lakes = indexShapes(largeLakes().map((l) => l.shape));
  const land = landBase();
  const jobs = facts.filter((f) => f.neighbour).flatMap((f) => ['en', 'tr'].map((lang) => ({ f, lang })));
  await inParallel(jobs, async ({ f, lang }) => {
    const svg = neighbourMapSvg({ home: f, homeName: f.name[lang], neighbourCca3: f.neighbour.cca3, world, lakes, land });
    const map = await tempFile('.png');
    await svgTextToPng(svg, map, ...MAP_SIZE);
    const withCaption = await tempFile('.png');
    await addCaption(map, caption(lang, f), withCaption);
    await optimisePng(withCaption, path.join(ASSETS_DIR, neighbourFolder(lang), `${f.code.toLowerCase()}.png`), { opaque: true });
  });
}
