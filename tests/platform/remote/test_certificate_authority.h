// A certificate authority of a test's own, made with the openssl command in a fresh directory:
// it issues server certificates for the names a test asks for, and is trusted by the game's
// HTTPS client once SSL_CERT_FILE names its certificate (as the system's store would be).
#pragma once

#include <string>

#include "platform/prefs/temp_directory.h"

namespace Halbrook::Testing {

class TestCertificateAuthority {
  public:
    struct Issued {
        std::string certificateFile;
        std::string keyFile;
    };

    // Throws std::runtime_error when openssl fails.
    TestCertificateAuthority();

    const std::string& CertificateFile() const { return certificateFile_; }
    // A server certificate and key whose subjectAltName is `subjectAltName` ("IP:127.0.0.1",
    // "DNS:other.example"), signed by this authority.
    Issued Issue(const std::string& name, const std::string& subjectAltName) const;

  private:
    TempDirectory directory_;
    std::string certificateFile_;
    std::string keyFile_;
};

}  // namespace Halbrook::Testing
