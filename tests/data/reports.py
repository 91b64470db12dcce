"""How a test of the content check compares the reports that it expects with those that the check made."""


def compared(check, expected, found):
    """Prints each report missed or made wrongly, and a summary line; 0 when the two agree, else 1."""
    expected, found = sorted(expected), sorted(found)
    for line in sorted(set(expected) - set(found)):
        print("not reported:", line)
    for line in sorted(set(found) - set(expected)):
        print("reported wrongly:", line)
    print(f"{check}: {len(expected)} reports expected, {len(found)} made")
    return 0 if found == expected else 1
