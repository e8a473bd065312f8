-- ---- A subcontracted trip's freight letter and fuelling order ----
-- Trip 911 of company 3 carries CT-e 9105, authorised, through Transportes
-- Parceiros (not the company's own fleet): `korva --tela viagem 911`,
-- "Documentos" opens "Impressão de Documentos" with "Carta Frete" and
-- "Abastecimento Viagem" ticked; "Visualiza" previews the letter (its CIOT's
-- notice) and the fuelling order, and records the letter's inbound invoice.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, uf, cidade, endereco, numero, fone,
                                rg_inscricao)
VALUES (79105, 9105, 'Transportes Parceiros Ltda', korva.demo_cnpj('556667770001'), 'MS', 'DOURADOS',
        'Rua Hayel Bon Faker', '2100', '6734210000', '283999990'),
       (79106, 9106, 'Posto Rodovia Ltda', korva.demo_cnpj('667778880001'), 'MS', 'TERENOS', 'BR-262 Km 360', 'S/N',
        '6732461000', '283888880');
UPDATE korva_ven.entidade
   SET endereco = 'Av. Duque de Caxias', numero = '1500', bairro = 'Centro', cidade = 'CAMPO GRANDE',
       fone = '6733211000'
 WHERE id_entidade = 79101;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  chave varchar := korva_nfe.chave_acesso(50, hoje, '33222111000100', '57', '1', 9105, 1, '20009105');
BEGIN
  CREATE TEMP TABLE demo_cte_9105 ON COMMIT DROP AS SELECT * FROM korva_fis.cte WHERE id_cte = 9101;
  UPDATE demo_cte_9105
     SET id_cte = 9105, numero_documento = 9105, chave_acesso = chave, cct = substr(chave, 36, 8), situacao = 'A',
         id_cte_viagem_pedido = NULL, numero_protocolo = '150260000009105',
         data_autorizacao = hoje + interval '8 hours', usuario_transmissao = 'DEMO';
  INSERT INTO korva_fis.cte SELECT * FROM demo_cte_9105;
  INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa, tara,
                                     capacidade_kg, tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf)
  VALUES (9105, 9105, 'EQ9105', '00123456789', 'HRT4B52', 8000, '25000', 'T', '03', '02', 'MS');
  INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
  VALUES (9105, 9105, 'PEDRO CARRETEIRO', '111.444.777-35');
  INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_emitente, codigo_empresa, subcontratacao,
                                    subcontratado_id_entidade)
  VALUES (911, 79101, 3, 1, 79105);
  INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, registro_ciot,
                                           total_subcontratacao, valor_inss, valor_sistsenat, valor_pedagio,
                                           valor_irrf, valor_seguro)
  VALUES (9105, 911, 9105, '123456789012', 1800, 198, 45, 62.40, 27, 18);
  INSERT INTO korva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, subcontratado_id_entidade,
                                         sequencial_carta_frete, adiantamento)
  VALUES (9105, 9105, 79105, 9105, 500);
  INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem,
                                                  fornecedor_id_entidade, placa, completar_tanque, combustivel,
                                                  gerente)
  VALUES (9105, 911, 1, 79106, 'HRT4B52', 1, 'DIESEL S10', 'CARLOS GERENTE');
END $$;
