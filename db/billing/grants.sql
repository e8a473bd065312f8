-- Rights on the tables and routines of billing, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Agronomic prescriptions ----
GRANT SELECT ON korva_agr.agronomo, korva_agr.agronomo_art, korva_agr.cultura, korva_agr.praga,
                korva_agr.forma_aplicacao, korva_agr.receituario TO korva_user;
GRANT SELECT, INSERT ON korva_agr.emissao_receituario TO korva_user;
GRANT USAGE ON SEQUENCE korva_agr.sq_emissao_receituario TO korva_user;
