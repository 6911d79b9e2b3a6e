/*
 * Renders single notes and drum hits as mono buffers, sample by sample at kRate. Struck voices
 * such as the bell and glockenspiel hand a table of partials to one additive routine and scale the
 * result by velocity. Most held voices mix oscillators, often through a low-pass, under an adsr
 * envelope; their buffers last the held time plus a release, so the envelope reaches silence as
 * the buffer ends. Drums and noise draw on a random generator. Where the caller passes that
 * generator in, each call advances it, so the order and length of such calls decide the noise that
 * later ones get.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Osc.h"
#include "Svf.h"

namespace synth {
namespace {

// A start phase that differs per pitch but never per run, so stacked voices do not start in step.
double phaseFor(double hz, int voice) {
    // The pitch is keyed to a thousandth of a hertz, so 440 Hz gives 440000 * 31 plus the voice
    // number. The pitch must not be negative, because converting a negative double to an unsigned
    // integer is undefined.
    Rng rng(static_cast<std::uint64_t>(hz * 1000.0) * 31u + static_cast<std::uint64_t>(voice));
    return rng.uniform();
}

// Slow pitch wobble that fades in after `delay` seconds, as a player would add it.
double vibrato(double t, double delay, double rate, double depth) {
    // The result is a factor to multiply the pitch by. It stays exactly 1 until the delay has
    // passed and reaches full depth 0.3 s later; a depth of 0.004 swings the pitch by 0.4 percent
    // each way.
    return 1.0 + depth * smoothstep((t - delay) / 0.3) * std::sin(kTwoPi * rate * t);
}

}  // namespace

Mono additive(double hz, double length, const std::vector<Partial>& partials, double attack) {
    Mono out(toFrames(length), 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials close to or above half the sample rate would fold back as false lower tones, so
        // they are dropped. If every partial is too high, the clip is silent but keeps its length.
        if (f > 0.42 * kRate) continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            // Phase can come straight from time because each partial's frequency is constant. The
            // gains are summed without normalising, so the peak can exceed 1.
            out[i] += static_cast<float>(p.gain * std::sin(kTwoPi * f * t) * attackDecay(t, attack, p.decay));
        }
    }
    fadeEdges(out, 0.0, 0.02);
    return out;
}

Mono bell(double hz, double vel, double ring) {
    // Velocity acts twice: here it raises the upper partials against the fundamental, and below it
    // scales the whole note. At 0.5, b is 0.7, so the second partial has gain 0.35 before the note
    // is halved.
    const double b = 0.4 + 0.6 * vel;
    const std::vector<Partial> partials = {
        {1.0, 1.0, 1.1 * ring},       {2.0, 0.5 * b, 0.75 * ring}, {3.01, 0.28 * b, 0.5 * ring},
        {4.17, 0.18 * b, 0.33 * ring}, {5.43, 0.1 * b, 0.2 * ring}, {6.8, 0.05 * b, 0.12 * ring},
    };
    // The length is 4.5 time constants of the slowest partial, which has fallen to about 1 percent
    // by then, leaving little for the end fade to cut. A ring of 0.6 gives 2.97 s. Change the 1.1
    // here together with the one in the table.
    Mono out = additive(hz, 4.5 * 1.1 * ring, partials, 0.002);
    for (float& s : out) s *= static_cast<float>(vel);
    return out;
}

Mono glock(double hz, double vel, double ring) {
    const std::vector<Partial> partials = {
        {1.0, 1.0, 0.7 * ring}, {2.76, 0.3 * vel, 0.2 * ring}, {5.4, 0.12 * vel, 0.08 * ring}, {8.93, 0.05 * vel, 0.04 * ring},
    };
    // Four time constants of the fundamental, whose 0.7 must match the table; a ring of 0.5 gives
    // 1.4 s.
    Mono out = additive(hz, 4.0 * 0.7 * ring, partials, 0.0015);
    for (float& s : out) s *= static_cast<float>(vel);
    return out;
}

Mono marimba(double hz, double vel) {
    const std::vector<Partial> partials = {{1.0, 1.0, 0.38}, {3.93, 0.22 * vel, 0.07}, {9.2, 0.05 * vel, 0.02}};
    Mono out = additive(hz, 1.5, partials, 0.0015);
    for (float& s : out) s *= static_cast<float>(vel);
    return out;
}

Mono gong(double hz, double vel, double length) {
    // Inharmonic plate modes; the upper ones bloom a little after the strike, which is what makes
    // a gong sound soft rather than clanging.
    const double ratios[] = {1.0, 1.47, 1.98, 2.53, 2.99, 3.61, 4.17, 4.86, 5.6, 6.43, 7.31, 8.22};
    const double gains[] = {1.0, 0.6, 0.55, 0.42, 0.36, 0.3, 0.24, 0.18, 0.13, 0.09, 0.06, 0.04};
    Mono out(toFrames(length), 0.0f);
    // The count must match both tables above.
    for (int p = 0; p < 12; ++p) {
        const double f = hz * ratios[p];
        // Higher modes die sooner: in a 1.9 s gong the lowest has a time constant of 0.95 s and
        // the highest 0.323 s. The lowest is still at about 13 percent at the end, so the closing
        // fade is needed to avoid a click.
        const double decay = length * (0.5 - 0.03 * p);
        const double bloom = 0.02 + 0.05 * p;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const double env = (1.0 - std::exp(-t / bloom)) * std::exp(-t / decay);
            const double beat = 1.0 + 0.15 * std::sin(kTwoPi * (0.7 + 0.3 * p) * t);
            // Adding p radians keeps the modes from starting in step. The nonzero start causes no
            // jump, because the bloom envelope is zero at t = 0.
            out[i] += static_cast<float>(gains[p] * env * beat * std::sin(kTwoPi * f * t + p));
        }
    }
    // The felt mallet: a soft low thump under the strike.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        out[i] += static_cast<float>(0.6 * std::sin(kTwoPi * hz * 0.5 * t) * attackDecay(t, 0.004, 0.12));
        // Velocity is applied here, once modes and mallet are both in the sample, so it scales
        // them equally.
        out[i] *= static_cast<float>(vel);
    }
    fadeEdges(out, 0.0, 0.05);
    return out;
}

Mono ePiano(double hz, double held, double vel) {
    const double release = 0.5;
    Mono out(toFrames(held + release), 0.0f);
    const double body = 0.9 + 150.0 / hz;  // low notes ring longer
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Phase modulation by a sine at the note's own pitch. The index falls from its strike
        // value towards 0.12, so the tone starts bright and mellows to nearly a pure sine; at
        // velocity 0.5 it starts at 0.92.
        const double index = (0.25 + 1.1 * vel) * std::exp(-t / 0.35) + 0.12;
        const double mod = std::sin(kTwoPi * hz * t);
        const double tone = std::sin(kTwoPi * hz * t + index * mod);
        const double tine = 0.1 * vel * std::sin(kTwoPi * hz * 4.0 * t) * std::exp(-t / 0.05);
        // With sustain at zero the note keeps decaying while held, with body as its time constant.
        const double env = adsr(t, held, 0.003, body, 0.0, release);
        out[i] = static_cast<float>(vel * env * (tone + tine));
    }
    return out;
}

Mono pluck(double hz, double held, double vel) {
    const double release = 0.12;
    held = std::min(held, 1.0);  // the string has died away by then anyway
    Mono out(toFrames(held + release), 0.0f);
    Osc saw(phaseFor(hz, 0)), square(phaseFor(hz, 1));
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        filter.set(std::min(7000.0, hz * (1.5 + 10.0 * vel * std::exp(-t / 0.07))), 0.8);
        const double raw = 0.7 * saw.saw(hz) + 0.3 * square.pulse(hz * 2.0, 0.5);
        // The first factor is the string's decay. The adsr has full sustain, so after its short
        // attack it only adds the release.
        const double env = attackDecay(t, 0.002, 0.22) * adsr(t, held, 0.001, 1.0, 1.0, release);
        out[i] = static_cast<float>(vel * env * filter.process(raw).low);
    }
    return out;
}

Mono brass(double hz, double held, double vel) {
    const double release = 0.15;
    Mono out(toFrames(held + release), 0.0f);
    Osc a(phaseFor(hz, 0)), b(phaseFor(hz, 1)), c(phaseFor(hz, 2));
    Svf filter;
    const double peak = std::min(5500.0, hz * (3.0 + 4.0 * vel));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The lip "blat": the filter opens fast, then settles to a rounder sustain.
        const double open = std::min(1.0, t / 0.05);
        // The cutoff climbs from 1.2 times the pitch and settles 55 percent of the way to the
        // peak. For 440 Hz at velocity 0.75 the peak is 2640 Hz: about 2316 Hz is reached at 0.05
        // s, then it eases towards 1690 Hz.
        const double cutoff = hz * 1.2 + (peak - hz * 1.2) * open * (0.55 + 0.45 * std::exp(-t / 0.12));
        filter.set(cutoff, 0.9);
        // Vibrato waits 0.25 s, so a short call held for 0.09 s, 0.24 s long with its release,
        // stays straight.
        const double f = hz * vibrato(t, 0.25, 5.5, 0.004);
        // The saws sit slightly either side of the pitch and beat slowly, about twice a second at
        // 440 Hz.
        const double raw = 0.45 * a.saw(f * 0.9977) + 0.45 * b.saw(f * 1.0023) + 0.2 * c.sine(f);
        const double env = adsr(t, held, 0.025, 0.2, 0.8, release);
        out[i] = static_cast<float>(vel * env * filter.process(raw).low);
    }
    return out;
}

Mono pad(double hz, double held, double vel) {
    const double release = 1.6;
    Mono out(toFrames(held + release), 0.0f);
    Osc a(phaseFor(hz, 0)), b(phaseFor(hz, 1)), c(phaseFor(hz, 2)), sub(phaseFor(hz, 3));
    Svf filter(std::min(2200.0, hz * 3.5), 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double raw = 0.33 * a.saw(hz * 0.9954) + 0.33 * b.saw(hz) + 0.33 * c.saw(hz * 1.0046) + 0.3 * sub.sine(hz * 0.5);
        // A note held for less than the 0.9 s attack never reaches full level; adsr releases from
        // wherever the rise had got to, so there is no jump.
        const double env = adsr(t, held, 0.9, 0.8, 0.8, release);
        out[i] = static_cast<float>(vel * env * filter.process(raw).low);
    }
    return out;
}

Mono lead(double hz, double held, double vel) {
    const double release = 0.14;
    Mono out(toFrames(held + release), 0.0f);
    Osc tri(phaseFor(hz, 0)), pul(phaseFor(hz, 1));
    Svf filter(std::min(5000.0, hz * 6.0), 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = hz * vibrato(t, 0.22, 5.2, 0.003);
        const double raw = 0.75 * tri.triangle(f) + 0.3 * pul.pulse(f, 0.28);
        const double env = adsr(t, held, 0.01, 0.18, 0.72, release);
        out[i] = static_cast<float>(vel * env * filter.process(raw).low);
    }
    return out;
}

Mono flute(double hz, double held, double vel) {
    const double release = 0.28;
    Mono out(toFrames(held + release), 0.0f);
    Osc tone(phaseFor(hz, 0));
    // Seeding from the pitch makes a repeated note render with identical breath noise.
    Rng breath(static_cast<std::uint64_t>(hz * 997.0));
    Svf breathBand(hz * 2.0, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = hz * vibrato(t, 0.3, 4.8, 0.0035);
        // The harmonic formulas below are sine identities and hold only for a sine of amplitude 1,
        // so apply any level change after them.
        const double s = tone.sine(f);
        // Second and third harmonics from the sine itself keep them in phase with the note.
        const double harmonics = 0.16 * (2.0 * s * s - 1.0) + 0.05 * (4.0 * s * s * s - 3.0 * s);
        const double air = 0.05 * breathBand.process(breath.bipolar()).band;
        const double env = adsr(t, held, 0.07, 0.25, 0.85, release);
        out[i] = static_cast<float>(vel * env * (s + harmonics + air));
    }
    return out;
}

Mono bass(double hz, double held, double vel) {
    const double release = 0.05;
    Mono out(toFrames(held + release), 0.0f);
    Osc body(phaseFor(hz, 0)), edge(phaseFor(hz, 1));
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        filter.set(hz * (2.0 + 6.0 * std::exp(-t / 0.08)), 0.9);
        // The sine bypasses the filter, so the fundamental stays steady while the saw's cutoff
        // drops from 8 to 2 times the pitch.
        const double raw = body.sine(hz) + 0.55 * filter.process(edge.saw(hz)).low;
        const double env = adsr(t, held, 0.004, 0.22, 0.6, release);
        out[i] = static_cast<float>(vel * env * raw);
    }
    return out;
}

Mono softBass(double hz, double held, double vel) {
    const double release = 0.35;
    Mono out(toFrames(held + release), 0.0f);
    Osc body(phaseFor(hz, 0)), tri(phaseFor(hz, 1));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double raw = body.sine(hz) + 0.22 * tri.triangle(hz * 2.0);
        const double env = adsr(t, held, 0.02, 0.5, 0.65, release);
        out[i] = static_cast<float>(vel * env * raw);
    }
    return out;
}

Mono kick(double vel) {
    Mono out(toFrames(0.45), 0.0f);
    double phase = 0.0;
    Svf click(2500.0, 0.7);
    Rng rng(7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch falls from 133 Hz towards 48 Hz, so phase is accumulated in cycles;
        // multiplying the current frequency by t would bend the sweep.
        phase += (48.0 + 85.0 * std::exp(-t / 0.03)) / kRate;
        const double body = std::sin(kTwoPi * phase) * attackDecay(t, 0.001, 0.16);
        const double tick = 0.12 * click.process(rng.bipolar()).low * std::exp(-t / 0.004);
        out[i] = static_cast<float>(vel * (body + tick));
    }
    fadeEdges(out, 0.0, 0.03);
    return out;
}

Mono clap(double vel, Rng& rng) {
    Mono out(toFrames(0.35), 0.0f);
    Svf band(1400.0, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Three hands a few milliseconds apart, then the room.
        double env = 0.0;
        // Taking the maximum keeps overlapping bursts from adding up. attackDecay returns 0 for
        // negative times, so a later hand is silent until its start.
        for (double start : {0.0, 0.011, 0.023}) env = std::max(env, attackDecay(t - start, 0.0008, 0.006));
        env = std::max(env, 0.5 * attackDecay(t - 0.023, 0.001, 0.08));
        const double noise = band.process(rng.bipolar()).band;
        const double tone = 0.25 * std::sin(kTwoPi * 190.0 * t) * attackDecay(t, 0.001, 0.04);
        out[i] = static_cast<float>(vel * (2.2 * env * noise + tone));
    }
    fadeEdges(out, 0.0, 0.03);
    return out;
}

Mono hat(double vel, Rng& rng) {
    Mono out(toFrames(0.12), 0.0f);
    Svf high(7000.0, 0.7), soft(11000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // High-pass then low-pass leaves a bright band with its harshest top softened.
        const double n = soft.process(high.process(rng.bipolar()).high).low;
        out[i] = static_cast<float>(vel * n * attackDecay(t, 0.0005, 0.022));
    }
    fadeEdges(out, 0.0, 0.02);
    return out;
}

Mono shaker(double vel, Rng& rng) {
    Mono out(toFrames(0.14), 0.0f);
    Svf band(6000.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The 12 ms attack makes a swish, where the hat's 0.5 ms makes a tick.
        out[i] = static_cast<float>(vel * band.process(rng.bipolar()).band * attackDecay(t, 0.012, 0.03));
    }
    fadeEdges(out, 0.0, 0.02);
    return out;
}

Mono filteredNoise(double length, const std::function<double(double)>& cutoffAt, double q, Pass pass, Rng& rng) {
    Mono out(toFrames(length), 0.0f);
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The cutoff is looked up for every sample, in seconds from the clip's start, so cutoffAt
        // must hold a callable function.
        filter.set(cutoffAt(t), q);
        // One draw per sample: changing a clip's length shifts all later draws from the same
        // generator.
        const Svf::Out o = filter.process(rng.bipolar());
        out[i] = static_cast<float>(pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high);
    }
    // No envelope or edge fade is applied, so the noise runs at full level to the last sample and
    // callers shape it themselves.
    return out;
}

}  // namespace synth
