#include "platform/remote/test_certificate_authority.h"

#include <cstdlib>
#include <stdexcept>

namespace Halbrook::Testing {
namespace {

constexpr const char* kNewKey = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

void Run(const std::string& command) {
    if (std::system((command + " > /dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("openssl failed: " + command);
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority()
    : certificateFile_(directory_.File("ca.pem")), keyFile_(directory_.File("ca.key")) {
    Run(std::string("openssl req -x509") + kNewKey + " -keyout " + keyFile_ + " -out " +
        certificateFile_ +
        " -days 2 -subj '/CN=Halbrook Test CA'"
        " -addext basicConstraints=critical,CA:TRUE"
        " -addext keyUsage=critical,keyCertSign,cRLSign");
}

TestCertificateAuthority::Issued TestCertificateAuthority::Issue(
    const std::string& name, const std::string& subjectAltName) const {
    const Issued issued{directory_.File(name + ".pem"), directory_.File(name + ".key")};
    const std::string request = directory_.File(name + ".csr");
    const std::string extensions = directory_.File(name + ".ext");
    WriteFile(extensions, "subjectAltName=" + subjectAltName +
                              "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    Run(std::string("openssl req") + kNewKey + " -keyout " + issued.keyFile + " -out " + request +
        " -subj '/CN=" + name + "'");
    Run("openssl x509 -req -in " + request + " -CA " + certificateFile_ + " -CAkey " + keyFile_ +
        " -CAcreateserial -days 2 -out " + issued.certificateFile + " -extfile " + extensions);
    return issued;
}

}  // namespace Halbrook::Testing
