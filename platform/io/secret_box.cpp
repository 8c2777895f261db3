/*
 * Encrypts single texts with AES-256-GCM under a key kept in a file. A protected text is the
 * prefix followed by the Base64 of nonce, tag and encrypted data, in that order; protect() writes
 * this layout and reveal() cuts it up by the same sizes. protect() makes the key when no usable
 * one exists, whereas reveal() never does and gives nullopt.
 */
#include "platform/io/secret_box.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace kzo {
namespace {

// Changing this would make reveal() take texts protected earlier for clear text and return them
// still encrypted.
constexpr QStringView prefix = u"{protected:1}";
constexpr int keySize = 32;
// The nonce length that GCM assumes by default, which is why runCipher() sets none.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

// The numbers are those that EVP_CipherInit() takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytesOf(QByteArray& array)
{
    // The non-const data() detaches the array, so writing here leaves other copies untouched.
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, 0);
    if (RAND_bytes(bytesOf(bytes), count) != 1)
        throw Error("Het systeem levert geen toevalsgetallen.");
    return bytes;
}

// Transforms the data in place. Encrypting fills the tag; decrypting checks it.
bool runCipher(Direction direction, QByteArray key, QByteArray nonce, QByteArray& data,
               QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int size = 0;
    // The order matters: decrypting needs the tag before the final step, which checks it, and
    // encrypting has one only after that step. When the check fails, data has already been
    // overwritten, so callers must drop it on false.
    return EVP_CipherInit(cipher, EVP_aes_256_gcm(), bytesOf(key), bytesOf(nonce), int(direction))
           && EVP_CipherUpdate(cipher, bytesOf(data), &size, bytesOf(data), int(data.size()))
           && (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()))
           && EVP_CipherFinal_ex(cipher, bytesOf(data) + size, &size)
           && (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
}

} // namespace

QString SecretBox::protect(const QString& clearText) const
{
    if (clearText.isEmpty())
        return {};
    QByteArray key = readKey();
    if (key.isEmpty())
        key = makeKey();
    // Fresh for each text, because GCM must not use a nonce twice under one key. The same text
    // therefore looks different each time it is protected.
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray data = clearText.toUtf8();
    QByteArray tag(tagSize, 0);
    if (!runCipher(Direction::Encrypt, key, nonce, data, tag))
        throw Error("Het versleutelen van een instelling is mislukt.");
    // A text of 5 bytes gives 12 + 16 + 5 = 33 bytes, or 44 characters of Base64 after the prefix.
    return prefix.toString() + QString::fromLatin1((nonce + tag + data).toBase64());
}

std::optional<QString> SecretBox::reveal(const QString& stored) const
{
    if (!stored.startsWith(prefix))
        return stored;
    const QByteArray key = readKey();
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(prefix.size()).toLatin1());
    // protect() never encrypts an empty text, so 28 bytes or fewer cannot be complete.
    if (key.isEmpty() || sealed.size() <= nonceSize + tagSize)
        return std::nullopt;
    QByteArray tag = sealed.mid(nonceSize, tagSize);
    QByteArray data = sealed.mid(nonceSize + tagSize);
    // Fails for another key as well as for a changed nonce, tag or text.
    if (!runCipher(Direction::Decrypt, key, sealed.left(nonceSize), data, tag))
        return std::nullopt;
    return QString::fromUtf8(data);
}

QByteArray SecretBox::readKey() const
{
    QFile file(keyFile_);
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A missing, unreadable or wrongly sized file all come out as an empty key.
    return key.size() == keySize ? key : QByteArray();
}

QByteArray SecretBox::makeKey() const
{
    makeFolder(QFileInfo(keyFile_).path());
    // A file of the wrong size opens nothing. One that we may not read is someone's good key.
    if (QFileInfo(keyFile_).isReadable())
        renameFile(keyFile_, freePath(keyFile_ + ".damaged"));

    const QByteArray key = randomBytes(keySize);
    QFile file(keyFile_);
    // NewOnly refuses an existing file, so a key that could not be read or that another process
    // has just made is not overwritten. flush() brings a write failure to light before the key is
    // used.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(key) != keySize || !file.flush()) {
        throw Error("Kan sleutelbestand \"" + keyFile_ + "\" niet maken: " + file.errorString());
    }
    return key;
}

} // namespace kzo
