/*
 * Turns a profile name into a file name and back, working on strings alone; no file is touched. A
 * typed name goes through Checked first, and FileName expects its result. FromFileName undoes the
 * percent spelling, then runs Checked and FileName again on what it got, so a change to one of the
 * three has to fit the other two.
 */
#include "profiles/ProfileNames.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace ProfileNames {

namespace {

const QString kSuffix = QStringLiteral(".json");

// Bytes from 0x80 up are pieces of multi-byte UTF-8 characters and are kept, so the spelling stays
// valid UTF-8. '%' is not kept, so that a '%' in a spelled name can only start an escape: "50%"
// becomes "50%25.json".
bool KeptAsItIs(uchar byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == ' ' || byte == '-' || byte == '_' || byte >= 0x80;
}

// Upper case only, as FileName spells its escapes; "%2e" is refused where "%2E" is read.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QString> Refuse(QString* problem, const QString& why) {
    if (problem != nullptr)
        *problem = why;
    return std::nullopt;
}

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProfileNames)
};

} // namespace

std::optional<QString> Checked(const QString& typed, QString* problem) {
    if (!typed.isValidUtf16())
        return Refuse(problem, Text::tr("the name is not valid text"));
    // Composing comes before the count: sixty "e", each with a combining accent, are 120
    // characters as typed but 60 here, and pass.
    const QString name = typed.normalized(QString::NormalizationForm_C);
    if (name.isEmpty())
        return Refuse(problem, Text::tr("a profile needs a name"));
    if (name.toUcs4().size() > kLongestName)
        return Refuse(problem, Text::tr("a profile name has at most %1 characters").arg(kLongestName));
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return Refuse(problem, Text::tr("a profile name cannot hold a line break, tab or other control character"));
    }
    // front() and back() need a non-empty string, which the isEmpty check above ensures.
    if (name.front().isSpace() || name.back().isSpace())
        return Refuse(problem, Text::tr("a profile name cannot start or end with a blank"));
    return name;
}

QString FileName(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    QByteArray spelled;
    spelled.reserve(utf8.size() * 3);
    for (char c : utf8) {
        const auto byte = static_cast<uchar>(c);
        if (KeptAsItIs(byte))
            spelled += c;
        else
            spelled += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    }
    return QString::fromUtf8(spelled) + kSuffix;
}

std::optional<QString> FromFileName(const QString& fileName) {
    if (!fileName.endsWith(kSuffix) || fileName.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QByteArray spelled = fileName.chopped(kSuffix.size()).toUtf8();
    QByteArray utf8;
    for (qsizetype i = 0; i < spelled.size(); ++i) {
        if (spelled[i] != '%') {
            utf8 += spelled[i];
            continue;
        }
        // Both digits must lie inside the text: in "a%2" the second one would be past the end, so
        // the name is refused.
        const int high = i + 2 < spelled.size() ? HexDigit(spelled[i + 1]) : -1;
        const int low = i + 2 < spelled.size() ? HexDigit(spelled[i + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        utf8 += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Stateless makes a character cut off at the end (the lone byte C3 of "%C3.json") an error,
    // not input held for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    const std::optional<QString> checked = Checked(name, nullptr);
    // One name, one file: a file named another way ("%41.json" for "A.json", a name not in form C) is not one
    // the store wrote, and reading it as a profile would give two files one name.
    if (!checked || FileName(*checked) != fileName)
        return std::nullopt;
    return checked;
}

} // namespace ProfileNames
