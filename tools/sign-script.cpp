// Makes the script-signing key pair and signs Lua scripts into the form the game runs.
//   sign-script keygen FOLDER               private.pem and public.key (kept when both exist)
//   sign-script sign PRIVATE_KEY IN OUT     OUT = signature of IN, then IN
#include <cstdio>
#include <exception>
#include <string_view>

#include "signing/ScriptSigning.h"

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "keygen" && argc == 3) {
            signing::KeyFiles keys = signing::MakeKeyPair(argv[2]);
            std::printf("%s\n", keys.publicKey.c_str());
            return 0;
        }
        if (command == "sign" && argc == 5) {
            signing::SignFile(argv[2], argv[3], argv[4]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sign-script: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: sign-script keygen FOLDER\n"
                 "       sign-script sign PRIVATE_KEY IN OUT\n");
    return 2;
}
