#!/bin/sh
# A certificate authority and a signer it certifies, made fresh in the folder $1.
set -e
cd "$1"
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 30 -subj "/CN=Tabra Test CA" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj "/CN=Tabra Test Signer" 2>/dev/null
printf 'keyUsage=critical,digitalSignature,nonRepudiation\n' > signer.ext
openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out signer.pem -days 30 \
    -extfile signer.ext 2>/dev/null
