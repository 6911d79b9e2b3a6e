#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Svf.h"

namespace synth {
namespace {

constexpr double kLookahead = 0.0015;  // seconds the limiter looks ahead for a peak
constexpr double kRelease = 0.06;      // seconds for its gain to recover
constexpr double kMaxLimitDb = 6.0;    // most gain reduction the limiter may apply
constexpr double kLeadIn = 0.008;      // seconds of silence before a one-shot

double peak(const Clip& clip) {
    double p = 0.0;
    for (const Mono& ch : clip.channels)
        for (float s : ch) p = std::max(p, double(std::fabs(s)));
    return p;
}

void scale(Clip& clip, double gain) {
    for (Mono& ch : clip.channels)
        for (float& s : ch) s = static_cast<float>(s * gain);
}

// A loop is repeated three times so that filters and the limiter see it in steady state; the
// middle copy is kept.
Clip tiled(const Clip& clip) {
    Clip out;
    for (const Mono& ch : clip.channels) {
        Mono t;
        t.reserve(ch.size() * 3);
        for (int i = 0; i < 3; ++i) t.insert(t.end(), ch.begin(), ch.end());
        out.channels.push_back(std::move(t));
    }
    return out;
}

Clip middleThird(const Clip& clip, std::size_t frames) {
    Clip out;
    for (const Mono& ch : clip.channels) out.channels.emplace_back(ch.begin() + frames, ch.begin() + 2 * frames);
    return out;
}

void removeDc(Clip& clip) {
    for (Mono& ch : clip.channels) {
        Svf high(18.0, 0.707);
        for (float& s : ch) s = static_cast<float>(high.process(s).high);
    }
}

// Brings every sample peak under the ceiling. The gain never rises above what the next peak
// within the lookahead allows, is smoothed by a window as wide as the lookahead (so it is still
// low enough at the peak itself), and recovers exponentially.
void limit(Clip& clip, double ceiling) {
    const std::size_t n = clip.frames();
    const std::size_t w = toFrames(kLookahead);
    std::vector<double> need(n, 1.0);
    for (const Mono& ch : clip.channels)
        for (std::size_t i = 0; i < n; ++i)
            if (std::fabs(ch[i]) > ceiling) need[i] = std::min(need[i], ceiling / std::fabs(ch[i]));

    // Sliding minimum over [i - w, i + w].
    std::vector<double> low(n, 1.0);
    std::deque<std::size_t> window;
    for (std::size_t j = 0; j < n + w; ++j) {
        if (j < n) {
            while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
            window.push_back(j);
        }
        if (j < w) continue;
        const std::size_t i = j - w;
        while (window.front() + w < i) window.pop_front();
        low[i] = need[window.front()];
    }

    const double recover = 1.0 - std::exp(-1.0 / (kRelease * kRate));
    for (std::size_t i = 1; i < n; ++i) low[i] = std::min(low[i], low[i - 1] + (1.0 - low[i - 1]) * recover);

    // Moving average over the same half-width.
    std::vector<double> gain(n, 1.0);
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t j = 0; j < n + w; ++j) {
        if (j < n) {
            sum += low[j];
            ++count;
        }
        if (j >= 2 * w + 1 && j - (2 * w + 1) < n) {
            sum -= low[j - (2 * w + 1)];
            --count;
        }
        if (j >= w) gain[j - w] = sum / count;
    }

    for (Mono& ch : clip.channels)
        for (std::size_t i = 0; i < n; ++i) ch[i] = static_cast<float>(ch[i] * gain[i]);
}

}  // namespace

double loudnessDb(const Clip& clip) {
    const std::size_t win = toFrames(0.1), hop = toFrames(0.01);
    const std::size_t n = clip.frames();
    double best = 0.0;
    for (std::size_t start = 0; start < n; start += hop) {
        const std::size_t end = std::min(n, start + win);
        double sum = 0.0;
        for (const Mono& ch : clip.channels)
            for (std::size_t i = start; i < end; ++i) sum += double(ch[i]) * ch[i];
        best = std::max(best, sum / (double(win) * clip.channels.size()));
        if (end == n) break;
    }
    return 10.0 * std::log10(std::max(best, 1e-20));
}

void master(Clip& clip, bool loop) {
    const std::size_t n = clip.frames();
    const double ceiling = dbToGain(kCeilingDb);
    Clip work = loop ? tiled(clip) : clip;
    removeDc(work);
    // Loudness match, but with at most kMaxLimitDb of limiting, so clicks and strikes keep their snap.
    const double toLoudness = dbToGain(kLoudnessDb - loudnessDb(work));
    scale(work, std::min(toLoudness, dbToGain(kMaxLimitDb) * ceiling / peak(work)));
    limit(work, ceiling);
    if (loop) work = middleThird(work, n);
    if (!loop) {
        for (Mono& ch : work.channels) {
            fadeEdges(ch, 0.002, 0.015);
            // Vorbis smears a sharp attack over its first block; a few milliseconds of silence
            // in front keep the start of the file clean.
            ch.insert(ch.begin(), toFrames(kLeadIn), 0.0f);
        }
    }
    // Clips with little crest never reach the ceiling at the target loudness: lift them to it.
    scale(work, ceiling / peak(work));
    clip = std::move(work);
}

}  // namespace synth
