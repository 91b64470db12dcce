#!/usr/bin/env python3
"""The text key check reads a small game: each line that ends in "// reports: ..." must be reported with that message,
and no other line. A language file that gives a key twice is refused, naming its lines, and so is a Chinese text that
holds an English word."""
import re
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))
import build
import textkeys

FILES = {
    "data/rules/Conf.h": r'''
class Conf {
public:
    static const Conf& language();
    std::string getProp(std::string_view key) const;
    std::string getProp(std::string_view key, std::string_view fallback) const;
    int getPropInt(std::string_view key, std::string_view fallback = {}) const;
    template <class... Args>
    std::string getPropf(std::string_view key, const Args&... args) const { return fill(getProp(key), {args...}); }
};

template <class... Args>
std::string tr(std::string_view key, const Args&... args) {
    return Conf::language().getPropf(key, args...);
}
''',
    "pub/Ledger.h": r'''
namespace Ledger {
void earned(int amount, std::string_view occasion);
}
''',
    "pub/Ledger.cpp": r'''
#include "pub/Ledger.h"
#include "data/rules/Conf.h"
namespace {
void report(int amount, const char* direction, std::string_view occasion) {
    send(direction, tr(occasion), amount);
}
}  // namespace

void Ledger::earned(int amount, std::string_view occasion) {
    report(amount, "in", occasion);
}
''',
    "town/Farm.cpp": r'''
#include "data/rules/Conf.h"
#include "pub/Ledger.h"

// tr("line.comment") /* tr("block.comment") */
/* tr("long.comment")
   tr("long.comment") */
const char* kAddress = "http://example.org/";
const char kQuote = '"';

const char* objection() {
    if (tired()) return "returned.missing";  // reports: lang_zh.conf and lang_en.conf lack returned.missing
    run([] { return "lambda.return"; });
    return nullptr;
}

void Farm::addTitle(const std::string& key, int size) {
    place(label(tr(key + ".title"), size));
}

void Farm::harvest(int amount, bool ready) {
    toast(tr("present"));
    toast(tr("direct.missing"));  // reports: lang_zh.conf and lang_en.conf lack direct.missing
    toast(tr("chinese.only"));  // reports: lang_en.conf lacks chinese.only
    toast(ready ? tr("present") : tr(
        "next.line.missing"));  // reports: lang_zh.conf and lang_en.conf lack next.line.missing
    toast(tr(ready ? "first.missing"  // reports: lang_zh.conf and lang_en.conf lack first.missing
                   : "present"));
    toast(tr(ready ? "present"
                   : "second.missing"));  // reports: lang_zh.conf and lang_en.conf lack second.missing
    const int many = 10'000; toast(tr("counted.missing")); const char quote = '"';  // reports: lang_zh.conf and lang_en.conf lack counted.missing
    toast(tr(fmt::format("present.{}", amount)));
    toast(tr(fmt::format("round.{}", amount)));  // reports: lang_zh.conf and lang_en.conf lack a key that begins with round.
    toast(tr("vip.exp." + std::to_string(amount)));  // reports: lang_zh.conf and lang_en.conf lack a key that begins with vip.exp.
    toast(tr(std::string("present.") + name));
    toast(Conf::language().getProp("fallback.given", "x"));
    toast(Conf::language().getPropf("language.missing", amount));  // reports: lang_zh.conf and lang_en.conf lack language.missing
    vars().m_sysConf->getProp("sys.setting");
    const Conf& conf = *Vars::getInstance()->m_sysConf;
    conf.getPropInt("sdk.id");
    const Conf& language = Conf::language();
    language.getPropInt("local.missing");  // reports: lang_zh.conf and lang_en.conf lack local.missing
    VrlConst::getConstValue("constant.name");
    const auto words = [](const char* key) { return label(tr(key)); };
    words("present");
    words("lambda.missing");  // reports: lang_zh.conf and lang_en.conf lack lambda.missing
    Ledger::earned(amount, "ledger.missing");  // reports: lang_zh.conf and lang_en.conf lack ledger.missing
    addTitle("present", 20);
    addTitle("untitled", 20);  // reports: lang_zh.conf and lang_en.conf lack a key that begins with untitled
    if (const char* key = objection()) toast(tr(key));
    const char* reason = nullptr;
    if (!ready) {
        reason = "assigned.missing";  // reports: lang_zh.conf and lang_en.conf lack assigned.missing
    }
    if (reason) toast(tr(reason));
}
''',
    "army/Barracks.cpp": r'''
#include "data/rules/Conf.h"

// Functions of the same names as the helpers elsewhere, which take no text key.
void earned(int amount, const char* unit) {}
void addTitle(const char* picture, int size) {}

void Barracks::train() {
    earned(1, "not.a.key");
    addTitle("picture.png", 20);
    show(tr("present"));
}
''',
}
LANGUAGES = {
    "lang_zh.conf": {"present", "present.1", "present.title", "chinese.only"},
    "lang_en.conf": {"present", "present.1", "present.title"},
}

REPEATED = """// once=in a comment
once=Once
twice=First
twice.more=Other
twice=Second
twice=Third
"""


def repeats_are_refused():
    found = list(build.repeated_keys("lang_en.conf", REPEATED))
    expected = ["lang_en.conf gives twice more than once, on lines 3, 5, 6"]
    for line in found:
        print("repeated:", line)
    return found == expected


CHINESE = r"""stray=在Town中
markup=<font color=255,0,0>#value1#</font>\n%d
words=VIP2可用，见name.txt
"""


def english_in_chinese_is_refused():
    found = list(build.chinese_faults(CHINESE))
    expected = ["lang_zh.conf stray: English words ['Town']"]
    for line in found:
        print("English in Chinese:", line)
    return found == expected


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "Classes"
        expected = []
        for name, text in FILES.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
            for number, line in enumerate(text.splitlines(), 1):
                marked = re.search(r"// reports: (.*)", line)
                if marked:
                    expected.append(f"Classes/{name}:{number}: {marked.group(1)}")
        found = textkeys.missing_keys(LANGUAGES, root)
    for line in sorted(set(expected) - set(found)):
        print("not reported:", line)
    for line in sorted(set(found) - set(expected)):
        print("reported wrongly:", line)
    print(f"text keys: {len(expected)} reports expected, {len(found)} made, "
          f"{'all as expected' if sorted(found) == sorted(expected) else 'FAILED'}")
    return 0 if sorted(found) == sorted(expected) and repeats_are_refused() and english_in_chinese_is_refused() else 1


if __name__ == "__main__":
    sys.exit(main())
