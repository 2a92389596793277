#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation that shows where each text came from: every text is given back as "{Context|text}", so a
// test sees that a text went through the translation, under which context, and as which unit. The
// source's %1 place markers survive, so arguments still go in. Installed for as long as it lives.
class TaggingTranslator final : public QTranslator {
public:
    TaggingTranslator() { QCoreApplication::installTranslator(this); }
    ~TaggingTranslator() override { QCoreApplication::removeTranslator(this); }
    TaggingTranslator(const TaggingTranslator&) = delete;
    TaggingTranslator& operator=(const TaggingTranslator&) = delete;

    static QString Tag(const char* context, const QString& text) {
        return QLatin1Char('{') + QLatin1String(context) + QLatin1Char('|') + text + QLatin1Char('}');
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context == nullptr || sourceText == nullptr || sourceText[0] == '\0')
            return {};
        return Tag(context, QString::fromUtf8(sourceText));
    }
};
