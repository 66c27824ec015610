// The windows of the link program are added beside this file.
