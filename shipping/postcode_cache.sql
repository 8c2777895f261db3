create table POSTCODECACHE (
    POSTALCODE varchar(20) not null,
    housenr varchar(20) not null,
    housenrAddition varchar(20) not null,
    street varchar(200) not null,
    municipality varchar(200) not null,
    addressType varchar(200) not null,
    purposes varchar(200) not null,
    primary key (POSTALCODE, housenr, housenrAddition)
);
