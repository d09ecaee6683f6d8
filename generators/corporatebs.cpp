// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/corporatebs.h"

#include "generators/wordtable.h"

namespace CorporateBS {
namespace {

// FillAdverbs copies these, in order, into slots 1 onward of gAdverbs; the static_assert in
// FillWordTable stops the build unless this list holds exactly one entry fewer than gAdverbs has
// slots, so adding a word here means raising the 33 both in the header and in the definition
// below.
constexpr const char* kAdverbs[] = {
    "appropriately", "assertively", "authoritatively", "collaboratively", "compellingly",
    "competently", "completely", "continually", "conveniently", "credibly", "distinctively",
    "dramatically", "dynamically", "efficiently", "energistically", "enthusiastically", "fungibly",
    "globally", "holisticly", "interactively", "intrinsically", "monotonectally", "objectively",
    "phosfluorescently", "proactively", "professionally", "progressively", "quickly",
    "rapidiously", "seamlessly", "synergistically", "uniquely",
};
// An entry may hold several words, such as "leverage existing" or "provide access to", and it is
// appended whole, so one draw can put more than one word into the phrase.
constexpr const char* kVerbs[] = {
    "actualize", "administrate", "aggregate", "architect", "benchmark", "brand", "build",
    "cloudify", "communicate", "conceptualize", "coordinate", "create", "cultivate", "customize",
    "deliver", "deploy", "develop", "dinintermediate", "disseminate", "drive", "embrace",
    "e-enable", "empower", "enable", "engineer", "enhance", "envisioneer", "evisculate", "evolve",
    "expedite", "exploit", "extend", "fabricate", "facilitate", "fashion", "formulate", "foster",
    "generate", "grow", "harness", "impact", "implement", "incentivize", "incept", "incubate",
    "initiate", "innovate", "integrate", "iterate", "leverage existing", "leverage other's",
    "maintain", "matrix", "maximize", "mesh", "monetize", "morph", "myocardinate", "negotiate",
    "network", "optimize", "onboard", "orchestrate", "parallel task", "plagiarize", "pontificate",
    "predominate", "procrastinate", "productivate", "productize", "promote", "provide access to",
    "pursue", "recaptiualize", "reconceptualize", "redefine", "re-engineer", "reintermediate",
    "reinvent", "repurpose", "restore", "revolutionize", "right-shore", "scale", "seize",
    "simplify", "strategize", "streamline", "supply", "syndicate", "synergize", "synthesize",
    "target", "transform", "transition", "underwhelm", "unleash", "utilize", "visualize",
    "whiteboard",
};
// Drawn for the third place, just before the noun; as with the other lists, its count is tied to
// the size of gAdjectives by the static_assert in FillWordTable.
constexpr const char* kAdjectives[] = {
    "24/7", "24/365", "accurate", "adaptive", "agile", "alternative", "an expanded array of",
    "B2B", "B2C", "backend", "backward-compatible", "best-of-breed", "bleeding-edge",
    "bricks-and-clicks", "business", "clicks-and-mortar", "client-based", "client-centered",
    "client-centric", "client-focused", "cloud-based", "cloud-centric", "cloudified",
    "collaborative", "compelling", "competitive", "cooperative", "corporate", "cost effective",
    "cross functional", "covalent", "cross-media", "cross-platform", "cross-unit",
    "customer directed", "customized", "cutting-edge", "distinctive", "distributed", "diverse",
    "dynamic", "e-business", "economically sound", "effective", "efficient", "elastic", "emerging",
    "empowered", "enabled", "end-to-end", "enterprise", "enterprise-wide", "equity invested",
    "error-free", "ethical", "excellent", "exceptional", "extensible", "extensive", "flexible",
    "focused", "frictionless", "front-end", "fully researched", "fully tested", "functional",
    "functionalized", "fungible", "future-proof", "global", "go forward", "goal-oriented",
    "granular", "high standards in", "high-payoff", "hyperscale", "high-quality",
    "highly efficient", "holistic", "impactful", "inexpensive", "innovative", "installed base",
    "integrated", "interactive", "interdependent", "intermandated", "interoperable", "intuitive",
    "just in time", "leading-edge", "leveraged", "long-term high-impact", "low-risk high-yield",
    "magnetic", "maintainable", "market positioning", "market-driven", "mission-critical",
    "multidisciplinary", "multifunctional", "multimedia based", "next-generation", "on-demand",
    "one-to-one", "open-source", "optimal", "orthogonal", "out-of-the-box", "pandemic", "parallel",
    "performance based", "plug-and-play", "premier", "premium", "principle-centered", "proactive",
    "process-centric", "professional", "progressive", "prospective", "quality", "real-Time",
    "reliable", "resource-sucking", "resource-maximizing", "resource-leveling", "revolutionary",
    "robust", "scalable", "seamless", "stand-alone", "standardized", "standards compliant",
    "state of the art", "sticky", "strategic", "superior", "sustainable", "synergistic",
    "tactical", "team building", "team driven", "technically sound", "timely", "top-Line",
    "transparent", "turnkey", "ubiquitous", "unique", "user-centric", "user friendly",
    "value-added", "vertical", "viral", "virtual", "visionary", "web-enabled", "wireless",
    "world-class", "worldwide",
};
// Drawn for the last place; since every draw is followed by a blank, the finished phrase ends in
// one trailing blank after the noun.
constexpr const char* kNouns[] = {
    "action items", "adoption", "alignments", "applications", "architectures", "bandwidth",
    "benefits", "best practices", "catalysts for change", "channels", "clouds",
    "collaboration and idea-sharing", "communities", "content", "convergence", "core competencies",
    "customer service", "data", "deliverables", "e-business", "e-commerce", "e-markets",
    "e-tailers", "e-services", "experiences", "expertise", "functionalities", "fungibility",
    "growth strategies", "human capital", "ideas", "imperatives", "infomediaries", "information",
    "infrastructures", "initiatives", "innovation", "intellectual capital", "interfaces",
    "internal or 'organic' sources", "leadership", "leadership skills", "manufactured products",
    "markets", "materials", "meta-services", "methodologies", "methods of empowerment", "metrics",
    "mindshare", "models", "networks", "niches", "niche markets", "nosql", "opportunities",
    "'outside the box' thinking", "outsourcing", "paradigms", "partnerships", "platforms",
    "portals", "potentialities", "process improvements", "processes", "products",
    "quality vectors", "relationships", "resources", "results", "ROI", "scenarios", "schemas",
    "scrums", "services", "solutions", "sources", "sprints", "strategic theme areas", "storage",
    "supply chains", "synergy", "systems", "technologies", "technology", "testing procedures",
    "total linkage", "users", "value", "vortals", "web-readiness", "web services", "wins",
    "virtualization",
};

} // namespace

// Defined with the sizes the header declares; until FillAdverbs runs, every slot holds a default,
// empty QString.
std::array<QString, 33> gAdverbs;
// The size must stay one more than the number of kVerbs entries, or FillVerbs does not compile.
std::array<QString, 101> gVerbs;
std::array<QString, 162> gAdjectives;
std::array<QString, 95> gNouns;

// Each Fill function overwrites its whole table, clearing slot 0 and setting every other slot, so
// running it a second time leaves the same contents; FillWordTables in generators.h calls all four
// in turn.
void FillAdverbs() { FillWordTable(gAdverbs, kAdverbs); }
void FillVerbs() { FillWordTable(gVerbs, kVerbs); }
void FillAdjectives() { FillWordTable(gAdjectives, kAdjectives); }
void FillNouns() { FillWordTable(gNouns, kNouns); }

// Each AppendRandomWord call passes its table's slot count less one (32, 100, 161 and 94) to
// platform::RandomSlot and appends that slot's text and a blank, giving for example "dynamically
// leverage existing scalable ROI " with its trailing blank. The four draws are made in this fixed
// order, so a given random sequence yields the same phrase only while the order holds. If the
// tables have not been filled, each slot drawn is an empty string and the result is four blanks.
QString GenerateCorporatePhrase()
{
    // Starts empty, so the result holds only the four appended entries and their blanks.
    QString phrase;
    AppendRandomWord(phrase, gAdverbs);
    AppendRandomWord(phrase, gVerbs);
    AppendRandomWord(phrase, gAdjectives);
    AppendRandomWord(phrase, gNouns);
    return phrase;
}

} // namespace CorporateBS
