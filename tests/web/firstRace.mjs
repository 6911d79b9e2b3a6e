// The first race, from the first screen to the podium and back, the same way on any driver: the page
// in a browser (touch taps, real time) or the desktop game (the automation protocol, fixed steps). Both
// take their pictures at the same moments, so that the two can be compared.

// From the first screen to the race: each step waits until its button can be tapped, lets the screen
// settle, maybe takes a picture, and taps. The start screen, the character selection and the menu hub
// add their steps here as they land.
export const TO_THE_RACE = [{ tap: 'Canvas/Play', shot: 'start' }];

// Seconds a screen is given to settle (curtain and entrance animations) before its picture.
const SETTLE = 1.5;
// Seconds after a question goes live before its picture: its answers have come in.
const QUESTION_SETTLE = 0.6;
// Seconds after the podium's camera comes on before its picture: the curtain has lifted.
const PODIUM_SETTLE = 2.5;

const answerPath = (i) => `Canvas/Question/AnswerArea/AnswerSpace/Answer${i}`;
const AD_CLOSE = 'AdOverlay/Close';

async function podiumShown(d) {
  return (await d.ask({ do: 'find', path: 'PodiumCamera' })).active === true;
}

// Answers the questions right and wrong in turn (five of ten right): the placement is then the same
// on every driver. Returns { country, placement, questions, adsClosed }.
export async function playFirstRace(d) {
  for (const step of TO_THE_RACE) {
    await d.until(async () => (await d.ask({ do: 'find', path: step.tap })).interactable === true, 30,
      `"${step.tap}" to be ready`);
    await d.pass(SETTLE);
    if (step.shot) await d.shot(step.shot);
    await d.tap(step.tap);
  }

  let questions = 0;
  let country = -1;
  for (;;) {
    let gm = null;
    const podium = await d.until(async () => {
      if (await podiumShown(d)) return true;
      const r = await d.ask({ do: 'inspect', component: 'GameManager' });
      if (r.ok && !r.fields.timer.paused) gm = r.fields;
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
    await d.until(async () => {
      const r = await d.ask({ do: 'inspect', component: 'GameManager' });
      return !r.ok || r.fields.timer.paused;
    }, 10, `question ${questions} to take the answer`);
  }
  const placement = (await d.ask({ do: 'inspect', component: 'GameManager' })).fields.currentPlacement;
  await d.pass(PODIUM_SETTLE);
  await d.shot('podium');
  // Back in the menu with the result, closing the ad that may come first once it lets itself be closed.
  let adsClosed = 0;
  await d.until(async () => {
    if ((await d.ask({ do: 'locate', path: AD_CLOSE })).ok) {
      await d.tap(AD_CLOSE);
      adsClosed += 1;
    }
    return (await d.ask({ do: 'find', path: 'Canvas/Play' })).interactable === true;
  }, 60, 'the menu after the race');
  return { country, placement, questions, adsClosed };
}
