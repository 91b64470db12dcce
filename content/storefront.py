"""The shop's categories, and the order of the cards on each page."""

# The category's key: (its id, which names its title and its picture, and its cards).
PAGES = {
    "treasures": (1000, [10100, 10101, 10102, 10103, 10104, 10123, 10124, 10125, 10126, 10127, 10109, 10110,
                         24100, 24101, 24102, 25045, 25046, 25047]),
    "affairs": (1005, [12000, 12001, 12002, 12003, 12004]),
    "performance": (1003, [*range(15000, 15008), *range(15060, 15064)]),
    "war": (1001, [13000, 13001, 13004, 13005, 13002, 13003, 13006]),
    "defence": (1002, [11000, 11001, 11002, 11003, 11005, 11007, 11010, 11011, 11004, 11006, 11009, 11008]),
    "protection": (1004, [10600, 10601, 10602, 10603]),
}


def plist(lines):
    body = "".join(f"    {line}\n" for line in lines)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n{body}</dict>\n</plist>\n'


def entry(key, value):
    return f"<key>{key}</key><string>{value}</string>"


def section(key, lines):
    return [f"<key>{key}</key>", "<dict>", *(f"    {line}" for line in lines), "</dict>"]


def files():
    yield "Shop-Property.plist", plist(section("mainContainLayer", [entry(key, page[0]) for key, page in PAGES.items()]))
    pages = []
    for key, (_, codes) in PAGES.items():
        pages += section(key, [f"<key>card{i}</key><dict>{entry('id', i)}{entry('code', code)}</dict>"
                               for i, code in enumerate(codes)])
    yield "Shop_Detail_Property.plist", plist(pages)
