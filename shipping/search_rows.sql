insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (2000, 'PARCELWARE', 'SQL', 0, 0, 0, 0, 0, 'SQ', 0, <@QUERY@>);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (2001, 'PARCELWARE', 'B.SPOSTALCODE', 190, 10, 15, 100, 15, 'S', 10, null);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (2002, 'PARCELWARE', 'C.SSHIPMENT_IDENTCODE', 900000, 115, 15, 100, 15, 'S', 50, null);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (2003, 'PARCELWARE', 'a.ddate', 238, 10, 60, 100, 20, 'D', 0, null);
