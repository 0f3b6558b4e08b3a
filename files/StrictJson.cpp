#include "StrictJson.h"

#include "OutsideText.h"

#include <QCoreApplication>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Accepts every value; keeps where and why the parser stopped. A key twice in one object stops
// it too: a reader would silently take the last one.
struct Checker : nlohmann::json_sax<nlohmann::json> {
    std::size_t errorAt = 0;
    std::string errorText;
    std::string lastToken;
    std::vector<std::unordered_set<std::string>> objectKeys;  // of each object open now
    std::optional<std::string> repeatedKey;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        objectKeys.emplace_back();
        return true;
    }
    bool key(string_t& key) override
    {
        if (objectKeys.back().insert(key).second) return true;
        repeatedKey = key;
        return false;
    }
    bool end_object() override
    {
        objectKeys.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override
    {
        errorAt = position;
        lastToken = token;
        errorText = e.what();
        return false;
    }
};

// The encoding a JSON text that starts with these bytes is in, when it is not UTF-8.
QString OtherEncoding(const QByteArray& b)
{
    const auto at = [&b](int i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0x100; };
    if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return QStringLiteral("UTF-32 LE");
    if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return QStringLiteral("UTF-32 BE");
    if (at(0) == 0xFF && at(1) == 0xFE) return QStringLiteral("UTF-16 LE");
    if (at(0) == 0xFE && at(1) == 0xFF) return QStringLiteral("UTF-16 BE");
    // No mark: the first character of a JSON text is ASCII, so the zero bytes around it tell.
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0 && at(3) != 0x100) return QStringLiteral("UTF-32 BE");
    if (at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0) return QStringLiteral("UTF-32 LE");
    if (at(0) == 0 && at(1) != 0 && at(1) != 0x100) return QStringLiteral("UTF-16 BE");
    if (at(0) != 0 && at(0) != 0x100 && at(1) == 0) return QStringLiteral("UTF-16 LE");
    return {};
}

QString WhatIsWrong(const std::string& text)
{
    const auto has = [&text](const char* part) { return text.find(part) != std::string::npos; };
    if (has("UTF-8")) return QCoreApplication::translate("StrictJson", "байты не в кодировке UTF-8");
    if (has("control character"))
        return QCoreApplication::translate("StrictJson",
                                           "управляющий символ внутри строки (его надо записать как \\n, \\t, \\u…)");
    if (has("after backslash") || has("\\u"))
        return QCoreApplication::translate("StrictJson", "недопустимая последовательность после «\\» в строке");
    if (has("missing closing quote")) return QCoreApplication::translate("StrictJson", "строка не закрыта кавычкой");
    if (has("unexpected end of input")) return QCoreApplication::translate("StrictJson", "текст обрывается");
    if (has("number overflow"))
        return QCoreApplication::translate("StrictJson", "недопустимое число: оно слишком велико");
    if (has("number") || has("exponent") || has("digit"))
        return QCoreApplication::translate("StrictJson", "неверная запись числа");
    if (has("expected '}'") || has("expected ','"))
        return QCoreApplication::translate("StrictJson", "пропущена запятая или объект не закрыт");
    if (has("expected ']'")) return QCoreApplication::translate("StrictJson", "пропущена запятая или массив не закрыт");
    if (has("expected ':'")) return QCoreApplication::translate("StrictJson", "нет двоеточия после имени");
    if (has("end of input"))
        return QCoreApplication::translate("StrictJson", "после конца данных JSON ещё что-то есть");
    return QCoreApplication::translate("StrictJson", "это не JSON");
}

}  // namespace

QByteArray WithoutUtf8Mark(const QByteArray& bytes) { return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes; }

QString StrictJsonProblem(const QByteArray& bytes)
{
    if (const QString encoding = OtherEncoding(bytes); !encoding.isEmpty())
        return QCoreApplication::translate("StrictJson",
                                           "файл в кодировке %1, а читается только UTF-8: сохраните его в UTF-8")
            .arg(encoding);
    const QByteArray text = WithoutUtf8Mark(bytes);
    Checker checker;
    if (nlohmann::json::sax_parse(text.constBegin(), text.constEnd(), &checker)) return {};
    if (checker.repeatedKey)
        return QCoreApplication::translate("StrictJson", "ключ «%1» встречается в одном объекте дважды")
            .arg(ShownOutsideText(QString::fromStdString(*checker.repeatedKey)));

    const std::size_t offset = checker.errorAt > 0 ? checker.errorAt - 1 : 0;
    const qsizetype line = text.left(qsizetype(offset)).count('\n') + 1;
    QString reason = QCoreApplication::translate("StrictJson", "ошибка в строке %1: %2")
                         .arg(line)
                         .arg(WhatIsWrong(checker.errorText));
    // The text the parser stopped at, when it is short and printable.
    const QString token = QString::fromUtf8(checker.lastToken).trimmed();
    const bool printable = !token.isEmpty() && token.size() <= 24 &&
        std::all_of(token.begin(), token.end(), [](QChar c) { return c.isPrint(); });
    if (printable) reason += QCoreApplication::translate("StrictJson", " (у «%1»)").arg(token);
    return reason;
}

bool ParseStrictJson(const QByteArray& bytes, QJsonDocument& document, QString& error)
{
    if (QString problem = StrictJsonProblem(bytes); !problem.isEmpty()) {
        error = problem;
        return false;
    }
    QJsonParseError parse{};
    document = QJsonDocument::fromJson(WithoutUtf8Mark(bytes), &parse);
    if (parse.error == QJsonParseError::NoError) return true;
    error = QCoreApplication::translate("StrictJson", "ошибка JSON в строке %1: %2")
                .arg(bytes.left(parse.offset).count('\n') + 1)
                .arg(parse.errorString());
    return false;
}
