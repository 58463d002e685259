#!/usr/bin/env bash
# Fails when a file includes a header from a layer above its own. The core's layers, lowest
# first: platform, text, session, climate, model, engine, dialogs, app; above them gui, classic and tools.
# The core includes no Qt and nothing of gui, classic or tools; gui includes nothing of classic.
# Only core/platform includes the operating system's own headers (POSIX or Windows).
set -euo pipefail
cd "$(dirname "$0")/.."
rank() {
    case "$1" in
        platform) echo 0 ;; text) echo 1 ;; session) echo 2 ;; climate) echo 3 ;; model) echo 4 ;;
        engine) echo 5 ;; dialogs) echo 6 ;; app) echo 7 ;; *) echo 99 ;;
    esac
}
status=0
while IFS= read -r file; do
    layer=$(echo "$file" | cut -d/ -f3)
    own=$(rank "$layer")
    while IFS= read -r inc; do
        [ -n "$inc" ] || continue
        case "$inc" in
            core/*) other=$(echo "$inc" | cut -d/ -f2) ;;
            gui/* | classic/* | tools/*) other=above ;;
            *) continue ;;
        esac
        if [ "$(rank "$other")" -gt "$own" ]; then
            echo "$file: includes $inc from a layer above ($layer)" >&2
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" >&2; then
        echo "$file: Qt include in the core" >&2
        status=1
    fi
done < <(find src/core -name '*.h' -o -name '*.cpp' | sort)
if grep -rn -E '#[[:space:]]*include[[:space:]]*"classic/' src/gui >&2; then
    echo "src/gui includes the classic edition" >&2
    status=1
fi
# The operating system's headers: POSIX (unistd.h, fcntl.h, sys/*, ...) and Windows (windows.h,
# io.h, ...); the C++ standard library's own headers stay free to use everywhere.
system_headers='unistd|fcntl|dirent|pwd|grp|termios|pthread|dlfcn|poll|spawn|syslog|signal|sys/[a-z_/]+|arpa/[a-z_]+|netinet/[a-z_]+|io|direct|process|conio|share|windows|winbase|windef|winnt|winuser|winsock2?|ws2tcpip|shlobj|shellapi|shlwapi|objbase|tchar'
while IFS= read -r hit; do
    echo "$hit: an operating-system header outside src/core/platform" >&2
    status=1
done < <(grep -rn -i -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($system_headers)\.h>" src tools \
    --include='*.h' --include='*.cpp' | grep -v '^src/core/platform/' || true)
[ "$status" -eq 0 ] && echo "layers point one way"
exit "$status"
