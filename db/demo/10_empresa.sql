-- Demo company 1, a meatpacking plant, with the installation's configuration
-- row and the company's parameter rows.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, ramo_atividade)
VALUES (1, 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', '11222333000181', 'FRIG');

INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0);

INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1);
