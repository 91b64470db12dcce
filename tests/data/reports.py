"""What the tests of the content check share: the reports that they expect, and how those are compared with the
reports that the check made."""


def said(language, message):
    """The report of the check on a text of the language file, given the text's key."""
    return lambda key: f"lang_{language}.conf {key}: {message}"


def split(cases):
    """The Chinese and English texts of a table of cases (key: Chinese, English, its report or None), and the reports
    that they should make."""
    chinese = {key: case[0] for key, case in cases.items()}
    english = {key: case[1] for key, case in cases.items()}
    return chinese, english, [case[2](key) for key, case in cases.items() if case[2]]


def compared(check, expected, found):
    """Prints each report missed or made wrongly, and a summary line; 0 when the two agree, else 1."""
    expected, found = sorted(expected), sorted(found)
    for line in sorted(set(expected) - set(found)):
        print("not reported:", line)
    for line in sorted(set(found) - set(expected)):
        print("reported wrongly:", line)
    print(f"{check}: {len(expected)} reports expected, {len(found)} made")
    return 0 if found == expected else 1
