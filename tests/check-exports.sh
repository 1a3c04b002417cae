#!/bin/sh
# Fails unless the component library defines exactly one dynamic symbol, ZOKA_Main.
symbols=$(nm -D --defined-only "$1" | awk '{print $3}' | sort -u)
if [ "$symbols" != "ZOKA_Main" ]; then
  echo "libtabra.so must export only ZOKA_Main; it exports:"
  echo "$symbols"
  exit 1
fi
echo "exports: $symbols"
