#!/bin/sh
# Stands for the installer of one training package, which is not part of
# this system; installed as PKGSETA.DLL, PKGSETB.DLL and PKGSETC.DLL.
case ${0##*/} in
PKGSETA.DLL) package='level-two Access (二级Access)' ;;
PKGSETB.DLL) package='level-two C (二级C语言)' ;;
PKGSETC.DLL) package='level-three networking (三级网络技术)' ;;
*) package='unknown' ;;
esac
echo "${0##*/}: placeholder for the installer of the $package training package"
