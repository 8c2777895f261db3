create table CATALYNE (
    WCATALYNAID integer not null,
    WSTOCKID integer,
    BSELECTED smallint,
    SEXPORTNAME varchar(35),
    constraint PK_CATALYNE primary key (WCATALYNAID)
);
alter table CATALYNE add constraint FK_CATALYNE_STOCK foreign key (WSTOCKID)
    references STOCK (WSTOCKID) on update cascade on delete cascade;
grant delete, insert, references, select, update on CATALYNE to SYSDBA with grant option;
CREATE GENERATOR GEN_CATALYN;
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (3001, 'CATALYN', 'STOCK.SSTOCKCODE', 652, 10, 15, 100, 15, 'S', 15, 'E', null);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (3002, 'CATALYN', 'STOCK.SDESCRIPTION', 178, 115, 15, 150, 15, 'S', 35, 'B', null);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (3003, 'CATALYN', 'STOCK.FQTYONHAND', 227, 270, 15, 100, 15, 'F', 35, '', null);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (3000, 'CATALYN', 'SQL', 0, 0, 0, 0, 0, 'SQ', 0, null, <@CANDIDATES@>);
insert into KZO_SEARCH_FIELDS (<@COLUMNS@>)
    values (3007, 'CATALYNX', 'SQL', 0, 0, 0, 0, 0, 'SQ', 0, null, <@LIST@>);
