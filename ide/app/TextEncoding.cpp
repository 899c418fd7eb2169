/*
 * Chooses between UTF-8 and Latin-1 for a byte text and converts both ways. Bytes that are not
 * valid UTF-8 are taken as Latin-1, which accepts any byte.
 */
#include "ide/app/TextEncoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace tavix::ide {

TextEncoding EncodingOf(std::string_view bytes) {
  // Stateless makes a sequence cut off at the end an error instead of something to be continued;
  // ConvertInitialBom keeps a leading byte order mark as a character, so encoding writes it again.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  // The conversion runs only when the result is assigned to a QString, so hasError means something
  // only after this line.
  QString ignored = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return decoder.hasError() ? TextEncoding::Latin1 : TextEncoding::Utf8;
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
