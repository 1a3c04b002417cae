#pragma once
// A test's own folder of files that programs nobody here wrote make and read (openssl, certutil,
// qpdf, python3 ...). A command that fails fails the test with the command and what it printed.
// Fixtures derive from it beside their test base.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/String.h"
#include "core/TempFiles.h"
#include "support/CommandOutput.h"

namespace tabra::test {

class OracleFolder {
public:
    std::string path(const std::string& name) const { return core::narrow(folder_.path()) + "/" + name; }

    static void run(const std::string& command)
    {
        const CommandResult result = runCommand(command + " 2>&1");
        ASSERT_EQ(result.status, 0) << command << "\n" << result.out;
    }
    static std::string output(const std::string& command)
    {
        const CommandResult result = runCommand(command + " 2>&1");
        EXPECT_EQ(result.status, 0) << command << "\n" << result.out;
        return result.out;
    }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // make_ca.sh's certificate authority and the signer it certifies (ca.pem, signer.pem,
    // signer.key and the others it makes).
    void makeCertificateAuthority() const
    {
        run("sh '" + testsFolder() + "/component/pdfreader/make_ca.sh' '" + path("") + "'");
    }
    // make_signing_inputs.py's files to sign.
    void makeSigningInputs() const
    {
        run("/usr/bin/python3 '" + testsFolder() + "/pdfread/make_signing_inputs.py' '" + path("") + "'");
    }
    // An NSS database in nss/ that trusts the certificate authority, for pdfsig.
    void makeTrustingNssDatabase() const
    {
        run("mkdir '" + path("nss") + "' && certutil -N --empty-password -d 'sql:" + path("nss") +
            "' && certutil -A -n ca -t CT,C,C -i '" + path("ca.pem") + "' -d 'sql:" + path("nss") + "'");
    }

private:
    static std::string testsFolder() { return std::string(TABRA_SOURCE_DIR) + "/tests"; }

    core::TempFolder folder_;
};

}  // namespace tabra::test
