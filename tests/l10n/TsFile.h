/*
 * Walks the XML as a flat run of start tags: a message tag appends an entry, and the source and
 * translation tags after it fill the last one. A file that can't be opened gives an empty list.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

// The messages of a translation source (.ts), as the tests read them.
struct TsMessage {
    QByteArray context;
    QByteArray source;
    QString translation; // a plural message's forms run together
    bool finished = false;
};

struct TsFile {
    std::vector<TsMessage> messages;
};

inline TsFile ReadTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Kept until the next name tag, so it applies to each message in between.
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("message")) {
            ts.messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source") && !ts.messages.empty()) {
            ts.messages.back().source = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("translation") && !ts.messages.empty()) {
            TsMessage& message = ts.messages.back();
            // Read before the text, because readElementText moves the reader on to the end tag.
            // type="unfinished" gives false.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return ts;
}
