#!/usr/bin/env bash
# Signing the million-cell document's PDF (written by our export): WriteSignature's incremental
# update, signed over the whole file but the signature, beside `openssl cms -sign -binary` of the
# same byte ranges by the same signer (a CA and signer openssl makes for the run). Reports
# seconds per signature (the mean of 20 runs each: one run is about as short as GNU time's 10 ms
# resolution) and peak memory (GNU time).
#   bench/pdf-sign.sh      (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF -DTABRA_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target pdf_export_bench pdf_sign_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=20
timed() { /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>&1 || { cat "$work/out"; return 1; }; cat "$work/time"; }
row() { awk -v n="$1" -v s="$2" -v m="$3" -v r="$runs" 'BEGIN { printf "  %-22s %8.4f s %8.1f MB peak\n", n, s / r, m / 1024 }'; }

sh "$root/tests/component/pdfreader/make_ca.sh" "$work"
"$build/bench/pdf_export_bench" "$work/plain.pdf" >/dev/null
echo "plain.pdf: $(stat -c %s "$work/plain.pdf" | awk '{ printf "%.1f MB", $1 / 1e6 }')"
# Each run signs a fresh copy of the file (the copy is counted in our time).
export TABRA_SIGNING_CERTIFICATE="$work/signer.pem" TABRA_SIGNING_KEY="$work/signer.key"
read -r s kb < <(timed bash -c 'for _ in $(seq "$1"); do cp "$2/plain.pdf" "$2/signed.pdf" && "$3" "$2/signed.pdf" || exit 1; done' \
  _ "$runs" "$work" "$build/bench/pdf_sign_bench")
row "WriteSignature" "$s" "$kb"
# The same bytes the signature covers, signed by openssl.
/usr/bin/python3 - "$work/signed.pdf" "$work/ranges.bin" <<'PY'
import re, sys
data = open(sys.argv[1], 'rb').read()
a, b, c, d = map(int, re.findall(rb'/ByteRange \[(\d+) (\d+) (\d+) (\d+)\]', data)[-1])
open(sys.argv[2], 'wb').write(data[a:a + b] + data[c:c + d])
PY
read -r s kb < <(timed bash -c 'for _ in $(seq "$1"); do openssl cms -sign -binary -in "$2/ranges.bin" \
  -signer "$2/signer.pem" -inkey "$2/signer.key" -md sha256 -outform DER -out "$2/openssl.der" || exit 1; done' \
  _ "$runs" "$work")
row "openssl cms -sign" "$s" "$kb"
