// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/generators.h"
#include "support/fixture.h"

#include <QSet>
#include <QtTest>

using fixture::kAlmostOne;
using fixture::RandomFeed;

namespace {

// Takes a table from slot 1 to its end, leaving out slot 0, which holds no word (see
// slotZeroIsUnused); a table of N slots yields N - 1 words.
template <std::size_t N>
QStringList words(const std::array<QString, N>& table)
{
    return QStringList(table.begin() + 1, table.end());
}

struct Table {
    QStringList words;
    QString first, last;
};

} // namespace

// Checks the word tables first, then which word a given draw picks by feeding fixed values through
// RandomFeed, and last what real random draws reach.
class TestGenerators : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any other test function and its data function, so every row below reads
    // tables already filled.
    void initTestCase() { FillWordTables(); }

    void tables_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The sizes are counts of distinct words: 32 adverbs, 100 verbs, 161 adjectives, 94 nouns
        // and 50 in each insult table.
        QTest::newRow("adverbs") << words(CorporateBS::gAdverbs) << 32 << "appropriately" << "uniquely";
        QTest::newRow("verbs") << words(CorporateBS::gVerbs) << 100 << "actualize" << "whiteboard";
        QTest::newRow("adjectives") << words(CorporateBS::gAdjectives) << 161 << "24/7" << "worldwide";
        QTest::newRow("nouns") << words(CorporateBS::gNouns) << 94 << "action items" << "virtualization";
        QTest::newRow("insult words 1") << words(Quillory::gInsultWords1) << 50 << "artless" << "yeasty";
        QTest::newRow("insult words 2") << words(Quillory::gInsultWords2) << 50 << "base-court" << "weather-bitten";
        QTest::newRow("insult words 3") << words(Quillory::gInsultWords3) << 50 << "apple-john" << "wagtail";
    }
    void tables()
    {
        QFETCH(QStringList, table);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // How many slots each draw covers shows in extremeDraws (the last
        // word at the largest draw) and wholeTables (nothing past it).
        QCOMPARE(table.first(), first);
        QCOMPARE(table.last(), last);
        // Counted through a QSet, so a repeated word would show as a total smaller than size.
        QCOMPARE(QSet<QString>(table.begin(), table.end()).size(), size);
        for (const QString& w : table)
            QVERIFY2(!w.isEmpty() && w.trimmed() == w, qPrintable(w));
    }

    // Every word of every table, in slot order, as the tables are written.
    void wholeTables_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("adverbs") << words(CorporateBS::gAdverbs) << QStringList{
            "appropriately", "assertively", "authoritatively", "collaboratively", "compellingly", "competently",
            "completely", "continually", "conveniently", "credibly", "distinctively", "dramatically",
            "dynamically", "efficiently", "energistically", "enthusiastically", "fungibly", "globally",
            "holisticly", "interactively", "intrinsically", "monotonectally", "objectively", "phosfluorescently",
            "proactively", "professionally", "progressively", "quickly", "rapidiously", "seamlessly",
            "synergistically", "uniquely"};
        QTest::newRow("verbs") << words(CorporateBS::gVerbs) << QStringList{
            "actualize", "administrate", "aggregate", "architect", "benchmark", "brand", "build", "cloudify",
            "communicate", "conceptualize", "coordinate", "create", "cultivate", "customize", "deliver", "deploy",
            "develop", "dinintermediate", "disseminate", "drive", "embrace", "e-enable", "empower", "enable",
            "engineer", "enhance", "envisioneer", "evisculate", "evolve", "expedite", "exploit", "extend",
            "fabricate", "facilitate", "fashion", "formulate", "foster", "generate", "grow", "harness", "impact",
            "implement", "incentivize", "incept", "incubate", "initiate", "innovate", "integrate", "iterate",
            "leverage existing", "leverage other's", "maintain", "matrix", "maximize", "mesh", "monetize", "morph",
            "myocardinate", "negotiate", "network", "optimize", "onboard", "orchestrate", "parallel task",
            "plagiarize", "pontificate", "predominate", "procrastinate", "productivate", "productize", "promote",
            "provide access to", "pursue", "recaptiualize", "reconceptualize", "redefine", "re-engineer",
            "reintermediate", "reinvent", "repurpose", "restore", "revolutionize", "right-shore", "scale", "seize",
            "simplify", "strategize", "streamline", "supply", "syndicate", "synergize", "synthesize", "target",
            "transform", "transition", "underwhelm", "unleash", "utilize", "visualize", "whiteboard"};
        QTest::newRow("adjectives") << words(CorporateBS::gAdjectives) << QStringList{
            "24/7", "24/365", "accurate", "adaptive", "agile", "alternative", "an expanded array of", "B2B", "B2C",
            "backend", "backward-compatible", "best-of-breed", "bleeding-edge", "bricks-and-clicks", "business",
            "clicks-and-mortar", "client-based", "client-centered", "client-centric", "client-focused",
            "cloud-based", "cloud-centric", "cloudified", "collaborative", "compelling", "competitive",
            "cooperative", "corporate", "cost effective", "cross functional", "covalent", "cross-media",
            "cross-platform", "cross-unit", "customer directed", "customized", "cutting-edge", "distinctive",
            "distributed", "diverse", "dynamic", "e-business", "economically sound", "effective", "efficient",
            "elastic", "emerging", "empowered", "enabled", "end-to-end", "enterprise", "enterprise-wide",
            "equity invested", "error-free", "ethical", "excellent", "exceptional", "extensible", "extensive",
            "flexible", "focused", "frictionless", "front-end", "fully researched", "fully tested", "functional",
            "functionalized", "fungible", "future-proof", "global", "go forward", "goal-oriented", "granular",
            "high standards in", "high-payoff", "hyperscale", "high-quality", "highly efficient", "holistic",
            "impactful", "inexpensive", "innovative", "installed base", "integrated", "interactive",
            "interdependent", "intermandated", "interoperable", "intuitive", "just in time", "leading-edge",
            "leveraged", "long-term high-impact", "low-risk high-yield", "magnetic", "maintainable",
            "market positioning", "market-driven", "mission-critical", "multidisciplinary", "multifunctional",
            "multimedia based", "next-generation", "on-demand", "one-to-one", "open-source", "optimal",
            "orthogonal", "out-of-the-box", "pandemic", "parallel", "performance based", "plug-and-play",
            "premier", "premium", "principle-centered", "proactive", "process-centric", "professional",
            "progressive", "prospective", "quality", "real-Time", "reliable", "resource-sucking",
            "resource-maximizing", "resource-leveling", "revolutionary", "robust", "scalable", "seamless",
            "stand-alone", "standardized", "standards compliant", "state of the art", "sticky", "strategic",
            "superior", "sustainable", "synergistic", "tactical", "team building", "team driven",
            "technically sound", "timely", "top-Line", "transparent", "turnkey", "ubiquitous", "unique",
            "user-centric", "user friendly", "value-added", "vertical", "viral", "virtual", "visionary",
            "web-enabled", "wireless", "world-class", "worldwide"};
        QTest::newRow("nouns") << words(CorporateBS::gNouns) << QStringList{
            "action items", "adoption", "alignments", "applications", "architectures", "bandwidth", "benefits",
            "best practices", "catalysts for change", "channels", "clouds", "collaboration and idea-sharing",
            "communities", "content", "convergence", "core competencies", "customer service", "data",
            "deliverables", "e-business", "e-commerce", "e-markets", "e-tailers", "e-services", "experiences",
            "expertise", "functionalities", "fungibility", "growth strategies", "human capital", "ideas",
            "imperatives", "infomediaries", "information", "infrastructures", "initiatives", "innovation",
            "intellectual capital", "interfaces", "internal or 'organic' sources", "leadership",
            "leadership skills", "manufactured products", "markets", "materials", "meta-services", "methodologies",
            "methods of empowerment", "metrics", "mindshare", "models", "networks", "niches", "niche markets",
            "nosql", "opportunities", "'outside the box' thinking", "outsourcing", "paradigms", "partnerships",
            "platforms", "portals", "potentialities", "process improvements", "processes", "products",
            "quality vectors", "relationships", "resources", "results", "ROI", "scenarios", "schemas", "scrums",
            "services", "solutions", "sources", "sprints", "strategic theme areas", "storage", "supply chains",
            "synergy", "systems", "technologies", "technology", "testing procedures", "total linkage", "users",
            "value", "vortals", "web-readiness", "web services", "wins", "virtualization"};
        QTest::newRow("insult words 1") << words(Quillory::gInsultWords1) << QStringList{
            "artless", "bawdy", "beslubbering", "bootless", "churlish", "cockered", "clouted", "craven", "currish",
            "dankish", "dissembling", "droning", "errant", "fawning", "fobbing", "froward", "frothy", "gleeking",
            "goatish", "gorbellied", "impertinent", "infectious", "jarring", "loggerheaded", "lumpish",
            "mammering", "mangled", "mewling", "paunchy", "pribbling", "puking", "puny", "qualling", "rank",
            "reeky", "roguish", "ruttish", "saucy", "spleeny", "spongy", "surly", "tottering", "unmuzzled", "vain",
            "venomed", "villainous", "warped", "wayward", "weedy", "yeasty"};
        QTest::newRow("insult words 2") << words(Quillory::gInsultWords2) << QStringList{
            "base-court", "bat-fowling", "beef-witted", "beetle-headed", "boil-brained", "clapper-clawed",
            "clay-brained", "common-kissing", "crook-pated", "dismal-dreaming", "dizzy-eyed", "doghearted",
            "dread-bolted", "earth-vexing", "elf-skinned", "fat-kidneyed", "fen-sucked", "flap-mouthed",
            "fly-bitten", "folly-fallen", "fool-born", "full-gorged", "guts-griping", "half-faced", "hasty-witted",
            "hedge-born", "hell-hated", "idle-headed", "ill-breeding", "ill-nurtured", "knotty-pated",
            "milk-livered", "motley-minded", "onion-eyed", "plume-plucked", "pottle-deep", "pox-marked",
            "reeling-ripe", "rough-hewn", "rude-growing", "rump-fed", "shard-borne", "sheep-biting", "spur-galled",
            "swag-bellied", "tardy-gaited", "tickle-brained", "toad-spotted", "unchin-snouted", "weather-bitten"};
        QTest::newRow("insult words 3") << words(Quillory::gInsultWords3) << QStringList{
            "apple-john", "baggage", "barnacle", "bladder", "boar-pig", "bugbear", "bum-bailey", "canker-blossom",
            "clack-dish", "clotpole", "coxcomb", "codpiece", "death-token", "dewberry", "flap-dragon",
            "flax-wench", "flirt-gill", "foot-licker", "fustilarian", "giglet", "gudgeon", "haggard", "harpy",
            "hedge-pig", "horn-beast", "hugger-mugger", "joithead", "lewdster", "lout", "maggot-pie", "malt-worm",
            "mammet", "measle", "minnow", "miscreant", "moldwarp", "mumble-news", "nut-hook", "pigeon-egg",
            "pignut", "puttock", "pumpion", "ratsbane", "scut", "skainsmate", "strumpet", "varlet", "vassal",
            "whey-face", "wagtail"};
    }
    void wholeTables()
    {
        QFETCH(QStringList, table);
        // QTEST compares the fetched table with the row's "expected" column word by word in slot
        // order; a word moved to another slot changes which draw picks it.
        QTEST(table, "expected");
    }

    void slotZeroIsUnused()
    {
        // Slot 0 of these two tables holds an empty string, which words() leaves out.
        QVERIFY(CorporateBS::gAdverbs[0].isEmpty());
        QVERIFY(Quillory::gInsultWords3[0].isEmpty());
    }

    void extremeDraws_data()
    {
        // One float per row; every draw in that row takes this same value.
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("insult");
        // r = 0 must pick each table's first word and the largest float below 1 its last, each
        // word followed by one space: four draws for the phrase, adverb, verb, adjective and noun,
        // and three for the insult.
        QTest::newRow("r = 0") << 0.0f << "appropriately actualize 24/7 action items "
                               << "artless base-court apple-john ";
        QTest::newRow("largest r below 1") << kAlmostOne << "uniquely whiteboard worldwide virtualization "
                                           << "yeasty weather-bitten wagtail ";
    }
    void extremeDraws()
    {
        QFETCH(float, r);
        QFETCH(QString, phrase);
        QFETCH(QString, insult);
        // Seven values: the phrase is generated first and takes four, the insult the remaining
        // three, so the order of the two calls below matters.
        RandomFeed feed({r, r, r, r, r, r, r});
        QCOMPARE(CorporateBS::GenerateCorporatePhrase(), phrase);
        QCOMPARE(Quillory::GenerateInsult(), insult);
    }

    // Mixed draws pick each table's own slot, in table order.
    void wordsComeInTableOrder()
    {
        // Traced against the expected slots, a draw r picks slot 1 + floor(r × words): 0.5 × 32
        // adverbs gives 16, slot 17; 0.25 × 100 verbs gives 25, slot 26; 0 gives adjective slot 1;
        // kAlmostOne × 94 nouns stays just under 94, giving 93 and slot 94.
        RandomFeed feed({0.5f, 0.25f, 0.0f, kAlmostOne});
        QCOMPARE(CorporateBS::GenerateCorporatePhrase(),
                 CorporateBS::gAdverbs[17] + ' ' + CorporateBS::gVerbs[26] + ' ' + CorporateBS::gAdjectives[1] + ' '
                     + CorporateBS::gNouns[94] + ' ');
    }

    void realDrawsCoverEveryWord()
    {
        // Seeds the real generator, so this test takes true draws rather than a feed.
        platform::Randomize();
        QSet<QString> seen;
        // With 50 words and 5000 insults, the chance that a given word never comes first is
        // (49/50)^5000, about e^-101, so a missing word points at a slot the draws cannot reach
        // rather than at bad luck.
        for (int i = 0; i < 5000; ++i) {
            const QString insult = Quillory::GenerateInsult();
            QVERIFY(insult.endsWith(' '));
            QVERIFY(!insult.contains("  "));
            // The first space-separated field is the word drawn from the first insult table, as
            // extremeDraws shows.
            seen.insert(insult.section(' ', 0, 0));
        }
        // All 50 words of the first insult table must have come first at least once.
        QCOMPARE(seen.size(), 50);
    }
};

// Builds main without an application object.
QTEST_APPLESS_MAIN(TestGenerators)
#include "tst_generators.moc"
