-- korva_mat.pkg_nota_saida__abrir_data_faturamento(empresa, data): opens the company's invoicing day (its control row made when missing); an open day is refused.
CREATE FUNCTION korva_mat.pkg_nota_saida__abrir_data_faturamento(p_codigo_empresa numeric, p_data_faturamento timestamp without time zone)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data_faturamento);
BEGIN
  INSERT INTO korva_fis.controle_data_faturamento AS c
         (id_controle_data_faturamento, codigo_empresa, data_faturamento, usuario_abertura, data_abertura, situacao)
  VALUES (nextval('korva_fis.sq_controle_data_faturamento'), p_codigo_empresa, v_dia,
          upper(session_user), korva.sysdate(), 'A')
  ON CONFLICT (codigo_empresa, data_faturamento) DO UPDATE
     SET usuario_abertura = EXCLUDED.usuario_abertura,
         data_abertura = EXCLUDED.data_abertura,
         usuario_fechamento = NULL,
         data_fechamento = NULL,
         situacao = 'A'
   WHERE c.situacao <> 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Data de Faturamento % já está aberta!', pg_catalog.to_char(v_dia, 'DD/MM/YYYY');
  END IF;
END $$;

-- korva_mat.pkg_nota_saida__fechar_data_faturamento(empresa, data): closes the company's open invoicing day; a day that is not open is refused.
CREATE FUNCTION korva_mat.pkg_nota_saida__fechar_data_faturamento(p_codigo_empresa numeric, p_data_faturamento timestamp without time zone)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data_faturamento);
BEGIN
  UPDATE korva_fis.controle_data_faturamento
     SET situacao = 'F', usuario_fechamento = upper(session_user), data_fechamento = korva.sysdate()
   WHERE codigo_empresa = p_codigo_empresa
     AND data_faturamento = v_dia
     AND situacao = 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Data de Faturamento % não está aberta!', pg_catalog.to_char(v_dia, 'DD/MM/YYYY');
  END IF;
END $$;
