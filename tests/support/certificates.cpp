/*
 * Writes three self-signed server certificates to a temporary folder on the first request and
 * hands out their paths. Two of them also go into roots.pem, which SSL_CERT_FILE names for
 * OpenSSL's default roots, so the first request must come before a client loads those roots. The
 * folder is a function's static, so its files last until the process ends.
 */
#include "tests/support/certificates.h"

#include "platform/io/files.h"

#include <QTemporaryDir>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace kzo {
namespace {

template <typename Type>
using Owned = std::unique_ptr<Type, void (*)(Type*)>;

QByteArray selfSignedPem(const QByteArray& subject, const char* hostNames)
{
    constexpr long day = 24 * 60 * 60;
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), day);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name still belongs to the certificate, so nothing here frees it.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const uchar*>(subject.constData()), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hostNames),
        X509_EXTENSION_free);
    X509_add_ext(certificate.get(), names.get(), -1);
    // The signature covers the fields and the extension, so it comes after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const Owned<BIO> pem(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(pem.get(), certificate.get());
    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &bytes);
    // Copies the bytes, which belong to the BIO and go with it on return.
    return {bytes, size};
}

class CertificateFolder {
public:
    CertificateFolder()
    {
        const char* loopback = "IP:127.0.0.1,DNS:localhost";
        const QByteArray trusted = selfSignedPem("Trusted peer", loopback);
        const QByteArray otherHost = selfSignedPem("Other host", "DNS:elsewhere.example");
        writeFile(file(Certificate::Trusted), trusted);
        writeFile(file(Certificate::OtherHost), otherHost);
        writeFile(file(Certificate::Untrusted), selfSignedPem("Untrusted peer", loopback));

        const QString roots = folder_.filePath("roots.pem");
        writeFile(roots, trusted + otherHost);
        qputenv("SSL_CERT_FILE", QFile::encodeName(roots));
    }

    QString file(Certificate certificate) const
    {
        // The enum's number is the name: Trusted is 1.pem. None would give 0.pem, which is not
        // written.
        return folder_.filePath(QString("%1.pem").arg(static_cast<int>(certificate)));
    }

private:
    QTemporaryDir folder_;
};

} // namespace

QString certificateFile(Certificate certificate)
{
    static const CertificateFolder folder;
    return folder.file(certificate);
}

} // namespace kzo
