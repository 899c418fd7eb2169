#include "ide/app/TextEncoding.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>

namespace tavix::ide {

namespace {

// Characters that Qt's text document takes as its own block and frame separators: in an
// editor they would split a line, so a text that holds one is shown byte for byte.
bool HoldsDocumentSeparator(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
  });
}

}  // namespace

TextEncoding EncodingOf(std::string_view bytes) {
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return decoder.hasError() || HoldsDocumentSeparator(text) ? TextEncoding::Latin1 : TextEncoding::Utf8;
}

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (encoding == TextEncoding::Latin1) return QString::fromLatin1(view);
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(view);
}

std::string EncodeText(const QString& text, TextEncoding encoding) {
  const QByteArray bytes = encoding == TextEncoding::Latin1 ? text.toLatin1() : text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString DisplayText(std::string_view bytes) { return DecodeText(bytes, EncodingOf(bytes)); }

}  // namespace tavix::ide
