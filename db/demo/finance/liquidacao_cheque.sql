-- Settlement by post-dated cheque: the cheque type deposits into Bradesco's
-- account; cheques are titles of species CH; the drawee banks of the demo's
-- customers (Banco do Brasil, Itaú) with an agency each.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (99, 'CH', 'Cheque pré-datado');
UPDATE korva_fin.parametros SET sequencial_especie_cheque = 99 WHERE codigo_empresa = 1;
UPDATE korva_fin.tipo_baixa SET sequencial_conta_corrente = 1 WHERE codigo_tipo_baixa = 12;
INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES (12, 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL'), (341, 'ITAÚ UNIBANCO')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)
VALUES (9801, 1, '3064', '1', 'Agência Frigorífico'), (9802, 341, '0745', NULL, 'Agência Centro');
