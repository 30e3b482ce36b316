void displace() {}
