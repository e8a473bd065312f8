-- ---- NF-e transmission through the e-document centre ----
-- Company 3 issues its NF-e through the demo's document manager
-- (korva_gerenciador_demo on 127.0.0.1:18090, started by scripts/run), which
-- checks each document as the authority does. Its load list 1085 of today has
-- three NF-e in typing: "Envia" authorises the first, leaves the second
-- processing (duplicity) and puts the third back to typing (rejected);
-- "Resolve" authorises the second, a second "Envia" the third. Two NF-e issued
-- in EPEC wait for the authority: the red strip counts them and "Transmitir"
-- opens their screen. The access keys are the ones the demo manager knows.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, tipo_pessoa, uf, codigo_uf,
                               cidade, codigo_municipio, endereco, numero, bairro, cep, fone, inscricao_estadual,
                               ramo_atividade, id_pais)
VALUES (3, 'Frigorífico Demonstração Norte Ltda', 'Frigorífico Norte', '33222111000100', '33.222.111/0001-00', 'J',
        'MS', 50, 'CAMPO GRANDE', 5002704, 'Av. Duque de Caxias', '1500', 'Centro', '79002-000', '(67) 3321-1000',
        '283456787', 'FRIG', 1);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, pesquisa_automatica_romaneio)
VALUES (3, 1, 1);
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia, versao_xml, identificacao_ambiente_nfe,
                                  ativa_controle_epec, controle_epec_intervalo)
VALUES (3, 'http://127.0.0.1', 18090, 'demo', 'demo', 'demo', '|',
        'Falha de comunicação com a SEFAZ; Indisponibilidade do serviço de autorização', '4.00', 2, 1, 1);

-- What an NF-e of company 3 is written from: the cities of its customers, its
-- sales category (model 55, series 1) under the ICMS rule of the cuts, the
-- cuts' NCM and its customer Supermercado Exemplo of Campo Grande.
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5002704, 'CAMPO GRANDE', 'MS', '5002704'), (3550308, 'SAO PAULO', 'SP', '3550308')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro)
VALUES ('79002000', 5002704, 'Centro'), ('01305000', 3550308, 'Rua Augusta')
ON CONFLICT (cep) DO UPDATE SET codigo_cidade = excluded.codigo_cidade;
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, especie, serie, codigo_modelo_documento,
                                        consulta_sit_cliente_sefaz)
VALUES (30, 'Venda NF-e', 'NFe', '1', 55, 0);
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao)
VALUES (30, 1, 30, 'CO', '000', 17, 5101), (31, 1, 30, 'SE', '000', 12, 6101), (32, 1, 30, 'S', '000', 12, 6101);
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (3001, '0201.30.00', 'Carnes desossadas de bovino, frescas ou refrigeradas')
ON CONFLICT DO NOTHING;
UPDATE korva_ven.produto SET id_classificacao_fiscal = 3001 WHERE sequencial_produto IN (1, 2, 3) AND id_classificacao_fiscal IS NULL;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, inscricao_estadual,
                               endereco, numero, bairro, cidade, uf, cep, codigo_cidade, fone, e_mail)
VALUES (13, 'Supermercado Exemplo Ltda', 'Supermercado Exemplo', 'J', korva.demo_cnpj('112223330013'), '281234566',
        'Av. Afonso Pena', '3000', 'Centro', 'Campo Grande', 'MS', '79002-000', 5002704, '(67) 3384-1300',
        'fiscal@supermercadoexemplo.com.br');

-- korva.demo_nfe(n, romaneio, pedido, numero_pedido, valor, forma, dia): company
-- 3's order pedido on the load list, one cut of the value, invoiced as number
-- n of series 1 on the day, and its NF-e n in typing in that emission form,
-- written whole as the invoicing run writes it (code 10000000 + n).
CREATE FUNCTION korva.demo_nfe(p_n integer, p_romaneio integer, p_pedido integer, p_numero_pedido integer,
                               p_valor numeric, p_forma integer, p_dia timestamp without time zone) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                valor_total)
  VALUES (p_pedido, 3, p_numero_pedido, p_romaneio, 'F', 1, 30, 13, p_dia - interval '1 day', p_valor);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_faturar, quantidade_peso, valor_unitario, expedido)
  VALUES (p_pedido, p_pedido, 1, 4, 100, 100, p_valor / 100, 1);
  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, senha_chave_acesso,
                                     data_emissao, usuario_criacao, data_criacao)
  VALUES (p_n, 'D', p_forma, 3, (10000000 + p_n)::varchar, p_dia, 'DEMO', p_dia + interval '6 hours');
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                    sequencial_romaneio, sequencial_categoria_pedido, origem, situacao, numero_nota,
                                    nota_saida, serie, especie, codigo_modelo_documento, codigo_cliente,
                                    sequencial_transportadora, data_emissao, data_saida, total_produtos, valor_total,
                                    peso_liquido, peso_bruto, quantidade_volumes, especie_volumes)
  SELECT p_n, p_n, 3, p_pedido, p_romaneio, 30, 'A', 'G', p_n, p_n, '1', 'NFe', 55, 13, r.sequencial_transportadora,
         p_dia, p_dia, p_valor, p_valor, 100, 106, 4, 'CAIXA'
    FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = p_romaneio;
  INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
                                            sequencial_produto, quantidade, peso_liquido, peso_bruto, valor_unitario,
                                            valor_total, codigo_unidade_medida)
  VALUES (p_n, p_n, p_pedido, 1, 100, 100, 106, p_valor / 100, p_valor, 'KG');
  PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(p_n, 'A', 0);
END $$;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
  p integer := 8500;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, observacoes)
  VALUES (1085, 3, hoje + interval '6 hours 30 minutes', 'A', 'QAZ8E85', 'MS', 'L-8500', 1,
          'Carga 85 - NF-e pelo gerenciador e-Doc');
  FOR c IN SELECT * FROM (VALUES (8501, 'D', 1, 1085), (8502, 'D', 1, 1085), (8503, 'D', 1, 1085),
                                 (8511, 'P', 4, 1086), (8512, 'P', 4, 1086)) AS t(n, situacao, forma, romaneio) LOOP
    p := p + 1;
    IF c.romaneio = 1086 AND c.n = 8511 THEN
      INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora,
                                      observacoes)
      VALUES (1086, 3, hoje - interval '1 day' + interval '15 hours', 'A', 1, 'Carga 86 - emitida em EPEC');
    END IF;
    PERFORM korva.demo_nfe(c.n, c.romaneio, p, 30000 + p, 1800 + c.n % 10 * 100, c.forma, hoje);
    UPDATE korva_nfe.nota_fiscal SET situacao = c.situacao WHERE id_nota_fiscal = c.n;
  END LOOP;
END $$;
