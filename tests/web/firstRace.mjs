// A new player's first race, from the first screen to the podium and back to the menu, the same way on
// any driver: the page in a browser (touch taps, the phone's keyboard, real time) or the desktop game
// (the automation protocol, fixed steps). Both take their pictures at the same moments, so that the two
// can be compared. (Where the globe stops depends on the frames, which a real-time page and a fixed-step
// script do not share: races started straight in one country make the race's pictures comparable.)

// The player's name, typed on the keyboard: Turkish letters on purpose.
export const NAME = 'Ayşe Işık';

// From the first screen to the race: each step waits until its object can be touched, lets the screen
// settle, maybe takes a picture, and then taps the object or types into it.
export const TO_THE_RACE = [
  { tap: 'Canvas/Start', shot: 'start' }, // the start screen
  { tap: 'Canvas/Select' }, // the character selection: the first character
  { type: 'Canvas/NamePanel/NameField', text: NAME, settle: 2.5 }, // the name panel slides in
  { tap: 'Canvas/NamePanel/Confirm' },
  { tap: 'Canvas/SpinGreen', shot: 'menu' }, // the menu: the day's free spin of the globe
  { tap: 'Canvas/Ticket/Play' }, // the ticket to the country the globe stopped at
];

// Seconds a screen is given to settle (curtain and entrance animations) before its picture.
const SETTLE = 1.5;
// Seconds after a question goes live before its picture: its answers have come in.
const QUESTION_SETTLE = 0.6;
// Seconds after the podium's camera comes on before its picture: the curtain has lifted.
const PODIUM_SETTLE = 2.5;

const answerPath = (i) => `Canvas/Question/AnswerArea/AnswerSpace/Answer${i}`;
const AD_CLOSE = 'AdOverlay/Close';
const touchable = async (d, path) => (await d.ask({ do: 'locate', path })).ok === true;

async function podiumShown(d) {
  return (await d.ask({ do: 'find', path: 'PodiumCamera' })).active === true;
}

// Waits like d.until, closing every ad as soon as it lets itself be closed, as a player does (the menu
// shows one before the race, the race one after the podium); counts them in `ads.closed`.
export function closingAds(d, ads) {
  return (condition, seconds, what) =>
    d.until(async () => {
      if (await touchable(d, AD_CLOSE)) {
        await d.tap(AD_CLOSE);
        ads.closed += 1;
      }
      return condition();
    }, seconds, what);
}

// The first screens, from the first one to the start of the race.
export async function toTheRace(d) {
  const ads = { closed: 0 };
  const until = closingAds(d, ads);
  for (const step of TO_THE_RACE) {
    const path = step.tap || step.type;
    await until(() => touchable(d, path), 30, `"${path}" to be there to touch`);
    await d.pass(step.settle || SETTLE);
    if (step.shot) await d.shot(step.shot);
    if (step.tap) await d.tap(step.tap);
    else await d.type(step.type, step.text);
  }
  return ads.closed;
}

// The first screens and the race.
export async function playFirstRace(d) {
  const adsBefore = await toTheRace(d);
  const race = await flyRace(d);
  return { ...race, adsClosed: adsBefore + race.adsClosed };
}

// A race, from its start to the menu after it. The questions are answered right and wrong in turn, so
// that the placement is the same on every driver. Returns { country, placement, questions, adsClosed }.
export async function flyRace(d) {
  const ads = { closed: 0 };
  const until = closingAds(d, ads);

  let questions = 0;
  let country = -1;
  for (;;) {
    let gm = null;
    const podium = await until(async () => {
      if (await podiumShown(d)) return true;
      const r = await d.ask({ do: 'inspect', component: 'GameManager' });
      if (r.ok && r.fields.live) gm = r.fields;
      return gm !== null;
    }, 90, questions === 0 ? 'the first question' : `question ${questions + 1} or the podium`);
    if (podium && !gm) break;
    country = gm.data.currentCountry;
    if (questions === 0) {
      await d.pass(QUESTION_SETTLE);
      await d.shot('question');
    }
    const q = gm.comps.currentQuestion.questionValues;
    const pick = questions % 2 === 0 ? q.correctAnswer : (q.correctAnswer + 1) % q.answers.length;
    await d.tap(answerPath(pick));
    questions += 1;
    // The answer is in once the countdown stops.
    await until(async () => {
      const r = await d.ask({ do: 'inspect', component: 'GameManager' });
      return !r.ok || !r.fields.live;
    }, 10, `question ${questions} to take the answer`);
  }
  const placement = (await d.ask({ do: 'inspect', component: 'GameManager' })).fields.currentPlacement;
  await d.pass(PODIUM_SETTLE);
  await d.shot('podium');
  // Back in the menu.
  await until(async () => (await d.ask({ do: 'state' })).scene === 'MainMenu', 60, 'the menu after the race');
  return { country, placement, questions, adsClosed: ads.closed };
}
