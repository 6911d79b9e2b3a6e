// The colours of the game's maps: bright, friendly and flat (see the look-and-feel notes), with
// dark navy as the outline colour used across the game.
export const NAVY = '#1d3557';
export const SEA = '#3f8fd2';
export const SEA_LIGHT = '#a9d6f5';
export const LAKE_EDGE = '#5b9bd0';
export const ICE = '#f1f5f9';
export const LAND_NEUTRAL = '#ece6d6';
export const LAND_NEUTRAL_EDGE = '#b7ad96';
export const HOME_FILL = '#ffd166';
export const HIGHLIGHT_FILL = '#ef476f';
export const HIGHLIGHT_EDGE = '#7a1230';
export const SHAPE_FILL = '#ffb703';
// The jokers' accent, the same purple as the race's joker buttons.
export const JOKER = '#8c5cf5';

// The colours a line icon can be drawn in (data/icons.json names them).
export const ICON_COLOURS = { navy: NAVY, white: '#ffffff', joker: JOKER };

// Six fills for the world map; neighbours never share one.
export const COUNTRY_FILLS = ['#f6c667', '#9ed9a0', '#f7a072', '#9cc3f5', '#d3a8e8', '#f2e07b'];
